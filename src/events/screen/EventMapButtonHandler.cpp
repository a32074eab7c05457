/*
 * Refreshes the plate each frame from the current town and the pioneers' figures. The progress
 * line is the same for all layouts and comes first. Then the paths part: the theme park names the
 * next milestone, the duel adds a level and title to the present one, and the rest show a count.
 */
#include "events/screen/EventMapButtonHandler.h"

#include "core/moves/Restarts.h"
#include "economy/pioneers/PioneersManager.h"
#include "events/EventData.h"
#include "ui/text/RightToLeft.h"
#include "ui/widgets/BandTourArrow.h"

namespace game {

EventMapButtonHandler::EventMapButtonHandler(const EventData& event, engine::Action openMap) : event(event) {
    SetLayout("events/PlacePlate");
    openBtn.SetAction(std::move(openMap));
    openBtn.SetSprite(event.Picture("map-button"));
    if (event.layout == EventLayout::BandTour) Add<BandTourArrow>("Arrow", openBtn);
}

void EventMapButtonHandler::OnUpdate() {
    const int town = CurrentTown();
    // False at the last milestone, where there is no target left to show.
    const bool hasNext = town + 1 < MilestoneCount();
    const PioneerData& pioneers = PioneersManager::Instance().currentData;
    progressTxt.SetActive(hasNext);
    if (hasNext) {
        progressTxt.SetText(pioneers.ClaimPioneers.ToStringMinimal("0") + " / " +
                            pioneers.TargetPioneers.ToStringMinimal("0"));
    }

    // Leaves before the present milestone is named, because the park sets that label itself.
    if (event.layout == EventLayout::ThemePark) return showNextAttraction(town, hasNext);
    milestoneNameTxt.SetKey(event.MilestoneNames.at(town));
    if (event.layout == EventLayout::Duel) return showDuellist(town);
    noteTxt.SetText(fmt::format("{}/{}", town + 1, MilestoneCount()));
}

void EventMapButtonHandler::showDuellist(int town) {
    std::string title;
    for (const EventData::Level& level : event.levels) {
        // The last match wins, so the levels must be in ascending order. With levels at 1, 5 and
        // 10, town 6 counts as 7 and takes the second title. If none matches, the title stays
        // empty.
        if (level.milestone <= town + 1) title = GetText(level.titleKey);
    }
    noteTxt.SetText(JoinTexts({GetText("events_duel_map_levelcounter", {std::to_string(town + 1)}), "  ", title}));
}

void EventMapButtonHandler::showNextAttraction(int town, bool hasNext) {
    // The test also guards the index, since town + 1 lies past the end at the last milestone.
    milestoneNameTxt.SetKey(hasNext ? event.MilestoneNames.at(town + 1) : "deeds_window_complete");
    noteTxt.SetText("Grand Opening");
    // The note is fixed English text, so it is hidden in other languages.
    noteTxt.SetActive(hasNext && TranslationManager::Instance().CurrentLanguageCode() == TranslationManager::ENGLISH);
}

}  // namespace game
