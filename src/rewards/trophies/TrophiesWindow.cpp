/*
 * Links the row of filters to the desk below it. Selecting a filter moves the glow and refills the
 * desk, whether by a tap, on opening or through ShowEvent.
 */
#include "rewards/trophies/TrophiesWindow.h"

#include "rewards/trophies/EventMilestoneTrophies.h"
#include "ui/windows/WindowHelpInfo.h"

namespace game {

TrophiesWindow::TrophiesWindow() : ObjectWindowHandler("rewards/TrophiesWindow") {
    Add<WindowHelpInfo>("Help", "help_trophies");
}

void TrophiesWindow::OnEnable() {
    // The filters are built once, so the events must be in their list by then. The one without a
    // code goes first, since opening selects position 0.
    if (allButtons.Count() == 0) {
        addFilter("", "icons/trophy");
        for (const auto& event : EventMilestoneTrophiesList::Instance().eventMilestoneTrophies) {
            addFilter(event.eventCode, event.eventSprite);
        }
    }
    ChangeFilter(allButtons[0]);
}

void TrophiesWindow::ShowEvent(const std::string& eventCode) {
    // Comes before the choice, because OnEnable builds the filters and selects the first. An
    // unknown code leaves that selection.
    Show();
    for (const TrophiesFilterHandler& filter : allButtons) {
        if (filter.eventCode == eventCode) ChangeFilter(filter);
    }
}

void TrophiesWindow::addFilter(std::string eventCode, engine::Sprite picture) {
    TrophiesFilterHandler& filter = allButtons.Append(std::move(eventCode), std::move(picture));
    filter.SetAction([this, &filter] { ChangeFilter(filter); });
}

void TrophiesWindow::ChangeFilter(const TrophiesFilterHandler& selected) {
    for (TrophiesFilterHandler& filter : allButtons) filter.backSelectionGlow.SetActive(&filter == &selected);
    if (selected.eventCode.empty()) {
        desk.UpdateTrophies();
    } else {
        desk.setEventTrophiesOnly(selected.eventCode);
    }
}

}  // namespace game
