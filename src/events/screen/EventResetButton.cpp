/*
 * Decides whether an event reset is worth offering and puts the answer before the player. One
 * function yields the key of an objection, or null, and both users of it follow that: each update
 * lights the badge on null, while a press opens either an OK box with the objection or a popup
 * that asks for a yes or no. Nothing is remembered between calls; the figures are read afresh from
 * PioneersManager.
 */
#include "events/screen/EventResetButton.h"

#include "core/moves/EventMoves.h"
#include "economy/EconomyData.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/NumberFormat.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"
#include "ui/widgets/MenuButton.h"

namespace game {
namespace {

bool leavesSettlers() {
    return PioneersManager::Instance().GetSettlersPercentageOfCurrentCityEvent() != 0;
}

/// The key of the reason why a reset makes no sense just now; null when it does.
const char* objection() {
    const PioneersManager& manager = PioneersManager::Instance();
    const double pioneers = manager.GetPioneersOnResetEvent();
    if (manager.CanReset()) return "popup_eventreset_unavailable_description";
    // Settlers count against a reset only where the event leaves any: with 5 pioneers and 0
    // settlers, a percentage of 0 passes this test and one of 10 does not.
    if (pioneers <= 0 || (manager.GetSettlersOnResetEvent() <= 0 && leavesSettlers())) {
        return "popup_reset_nopioneers_description";
    }
    // Equality passes: 100 pioneers against 100 sacrificed raise no objection, 99 do.
    if (pioneers < manager.currentData.CurrentSacrificedPioneers.Amount()) {
        return "popup_eventreset_lessspent_description";
    }
    return nullptr;
}

std::string gain(const std::string& wordKey, double count) {
    return JoinTexts({GetText(wordKey), " x", engine::FormatNumber(count)});
}

void OpenResetPopUp() {
    PopUpManager& popUps = PopUpManager::Instance();
    const PioneerTables& words = Economy::Data().pioneers;
    if (const char* reason = objection()) {
        popUps.ShowPopUp(GetText(reason, {GetText(words.PioneersCamelcasePlural)}));
        return popUps.MakeOkBox();
    }

    const PioneersManager& manager = PioneersManager::Instance();
    const std::string pioneers = gain(words.PioneersCamelcasePlural, manager.GetPioneersOnResetEvent());
    const std::string settlers =
        leavesSettlers() ? gain(words.SettlersCamelcasePlural, manager.GetSettlersOnResetEvent()) : "";
    // May run after this function has returned, so it holds on to the manager itself and to no
    // local value.
    const auto reset = [&popUps] {
        popUps.ClosePopUp();
        EventMoves::Instance().CheckResetEvent(false);
    };
    popUps.ShowPopUp(reset, GetText("popup_eventreset_description", {pioneers, settlers}));
    popUps.ChangeYesButtonText(GetText("home_window_privacy_popup_deleteaccount_description_popup_yes_generic"));
    popUps.ChangeNoButtonText(GetText("home_window_privacy_popup_deleteaccount_description_popup_no_generic"));
}

}  // namespace

EventResetButton::EventResetButton() : openBtn(Add<MenuButton>("Open", "map_reset", "icons/restart", OpenResetPopUp)) {}

void EventResetButton::OnUpdate() {
    openBtn.badge.SetActive(objection() == nullptr);
}

}  // namespace game
