/*
 * Shows the family tab and handles joining and leaving a parent. What the tab shows follows from
 * the ids in the preferences, which RecheckInfo reads anew each time. Wishes leave this class as
 * events, and the gold moves in later steps that FamilyRequests calls after the server's reply:
 * ShowParentConfirmation grants the welcome, PayForLeaving takes the fee.
 */
#include "profile/family/ParentController.h"

#include "core/GameManager.h"
#include "engine/Strings.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "profile/Messages.h"
#include "profile/help/HelpButtonHandler.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/ServerPrefs.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {

using engine::Prefs;

ParentController::ParentController() {
    Add<Label>("Description", "family_description", TextValues{std::to_string(JOIN_REWARD)});
    Add<Label>("SizeName", "family_size");
    Add<HelpButtonHandler>("Help", HelpIds::Family);
    input.Add<Label>("Placeholder", "family_join_placeholder");
    parentPanel.Add<Label>("Name", "family_parent");
}

bool ParentController::HasParent() {
    return Prefs().HasKey(prefs::PARENT_UID);
}

void ParentController::RecheckInfo() {
    const bool hasId = Prefs().HasKey(prefs::UID);
    // A parent counts only together with an id of one's own. That makes three states: without an
    // id the input is locked, with an id alone the input and its button can be used, and with both
    // the parent panel takes their place.
    const bool hasParent = hasId && HasParent();
    checkInternetAccessibility = !hasId;

    label.SetKey(hasId ? "family_uidlabel_hasid" : "family_uidlabel_noid");
    uniqueIdTxt.SetLiteral(Prefs().GetString(prefs::UID));
    familySizeText.SetText(hasId ? std::to_string(GameManager::Instance().progressData.familySize) : "-");
    messageTxt.SetActive(!hasId);

    input.SetText("");
    input.SetInteractable(hasId);
    input.SetActive(!hasParent);
    submitParentBtn.SetActive(hasId && !hasParent);
    parentIdTxt.SetLiteral(Prefs().GetString(prefs::PARENT_UID));
    parentPanel.SetActive(hasParent);
    cancelParentBtn.SetActive(hasParent);
}

void ParentController::OnUpdate() {
    // Without an id, the check waits here for a connection. The mark is lowered before the event,
    // so that it is raised once and not on every update. RecheckInfo sets the mark again if the id
    // is still missing.
    if (!checkInternetAccessibility || !engine::Network().IsReachable()) return;
    checkInternetAccessibility = false;
    PlayerCheckEvent.Raise();
}

void ParentController::submitParent() {
    // " ab12 " becomes "AB12". Letters outside a to z stay as they are.
    std::string id(engine::Trim(input.GetText()));
    for (char& letter : id) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    SetParent(id);
}

void ParentController::SetParent(const std::string& newParentUid) {
    const auto refuse = [](const char* key) { ShowMessage(GetText("family_join_error_title"), GetText(key)); };
    if (newParentUid.empty()) return refuse("family_join_error_wrongfamilyid");
    if (newParentUid == Prefs().GetString(prefs::UID)) return refuse("family_join_error_mismatch");
    PlayerSetParent.Raise(newParentUid);
}

void ParentController::ShowParentConfirmation() {
    // If no parent is stored after the reply, there is neither a welcome nor gold.
    if (!HasParent()) return;
    checkIcon.Clicked();
    ShowMessage(GetText("family_join_successmsg", {std::to_string(JOIN_REWARD)}));
    AnalyticsManager::Instance().LogEvent("gold_from_other_source", "goldEarned", JOIN_REWARD);
    ShopManager::Instance().GrantFreeGold(JOIN_REWARD);
    GameManager::Instance().saveCurrentState();
}

void ParentController::ShowCancelParentPopUp() {
    const auto close = [] { PopUpManager::Instance().CloseCostPopUp(); };
    const auto leave = [this, close] {
        close();
        CancelParent();
    };
    PopUpManager::Instance().ShowCostBuyPopUp(leave, close, GetText("family_remove_title"),
                                              GetText("family_remove_description", {std::to_string(ERASE_PARENT_COST)}),
                                              ERASE_PARENT_COST);
}

void ParentController::CancelParent() {
    // This only checks that the fee can be paid, and gold equal to the fee is enough.
    // PayForLeaving takes it later, once the leaving is confirmed.
    if (ShopManager::Instance().CurrentGold() >= ERASE_PARENT_COST) return PlayerCancelParent.Raise();
    ShowMessage(GetText("family_remove_errorgold_title"), GetText("family_remove_errorgold_description"));
}

void ParentController::PayForLeaving() {
    ShopManager::Instance().UseUpGold(ERASE_PARENT_COST);
    // Saved right after the gold is used up, so that the saved state includes the fee.
    GameManager::Instance().saveCurrentState();
}

}  // namespace game
