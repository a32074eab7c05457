/*
 * Runs the window for the terms, the privacy choices and the erasing of progress or of the
 * account. A main panel and three question panels share the window, and showPanel leaves one of
 * them active. Confirming a question returns to the main panel and then calls PrivacyActions. The
 * toggles are read from the record as the window opens and written back as it closes.
 */
#include "profile/settings/TermsWindowHandler.h"

#include "core/GameManager.h"
#include "core/moves/TownMoves.h"
#include "core/saving/CloudSync.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/io/Shell.h"
#include "profile/accounts/PrivacyActions.h"
#include "services/accounts/OrvanelUserController.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// A double tap must not answer the question that its first half has just asked.
constexpr float SECONDS_TO_THINK = 1;

/// In the largest unit of which there is a whole one.
std::string timeLeft(engine::Ticks span) {
    const auto inUnit = [span](const char* key, engine::Ticks unit) {
        // A span that is already over falls through to seconds and is held at 0. Otherwise the
        // division rounds down: 25 hours show as 1 day, and 23 hours 59 minutes as 23 hours.
        return GetText(key, {std::to_string(std::max<engine::Ticks>(span / unit, 0))});
    };
    if (span >= engine::TICKS_PER_DAY) return inUnit("privacy_daysleft", engine::TICKS_PER_DAY);
    if (span >= engine::TICKS_PER_HOUR) return inUnit("privacy_hoursleft", engine::TICKS_PER_HOUR);
    if (span >= engine::TICKS_PER_MINUTE) return inUnit("privacy_minutesleft", engine::TICKS_PER_MINUTE);
    return inUnit("privacy_secondsleft", engine::TICKS_PER_SECOND);
}

// The setting is looked up when the button is pressed. Only the pointer is captured, so the name
// must outlive the action, as a string literal does.
engine::Action opening(const char* setting) {
    return [setting] { engine::Desktop().OpenUrl(engine::Setting(setting)); };
}

}  // namespace

TermsWindowHandler::TermsWindowHandler()
    : SimplePopUpHandler("profile/TermsWindow"),
      popUpDeleteAccount(addQuestion("DeleteAccount", "privacy_deleteaccount", "privacy_delete_confirm",
                                     [] { PrivacyActions::Instance().FinalDeleteAcount(); })),
      popUpEraseProgress(addQuestion("EraseProgress", "privacy_eraseprogress", "privacy_erase_confirm",
                                     [] { PrivacyActions::Instance().onEraseProgress(); })),
      popUpEraseEventProgress(addQuestion("EraseEvent", "privacy_eraseevent", "privacy_erase_confirm",
                                          PrivacyActions::onEraseEventProgress)) {
    Add<Label>("Title", "home_window_settings_terms_button");
    popUp.Add<TextButton>("TermsOfService", "privacy_termsofservice", opening("termsUrl"));
    popUp.Add<TextButton>("PrivacyPolicy", "privacy_policy", opening("privacyUrl"));
    popUp.Add<TextButton>("UserData", "privacy_userdata", [] { PrivacyActions::Instance().OpenUserData(); });
    popUp.Add<TextButton>("Erase", "privacy_eraseprogress", [this] { showPanel(popUpEraseProgress); });
    eraseEventProgressBtn.SetAction([this] { showPanel(popUpEraseEventProgress); });

    ShowWindowEvent.Subscribe(*this, &TermsWindowHandler::onShown);
    HideWindowEvent.Subscribe(*this, &TermsWindowHandler::onHidden);
}

engine::Toggle& TermsWindowHandler::addChoice(const char* name, const char* key) {
    auto& toggle = popUp.Add<engine::Toggle>(name);
    toggle.Add<Label>("Label", key);
    return toggle;
}

// The text of the question is found by adding "_question" to the heading's key:
// "privacy_eraseprogress" needs "privacy_eraseprogress_question" beside it.
engine::Node& TermsWindowHandler::addQuestion(const char* name, const char* key, const char* confirmKey,
                                              engine::Action confirmed) {
    engine::Node& question = AddHidden(name);
    question.Add<Label>("Heading", key);
    question.Add<Label>("Question", std::string(key) + "_question");
    question.Add<TextButton>("Cancel", "popup_cancel", [this] { showPanel(popUp); });
    question.Add<TextButton>("Confirm", confirmKey, [this, confirmed = std::move(confirmed)] {
        // The main panel returns before the action runs, so whatever the action does finds the
        // question already closed.
        showPanel(popUp);
        confirmed();
    });
    return question;
}

void TermsWindowHandler::showPanel(engine::Node& panelToShow) {
    for (engine::Node* each : {&popUp, &popUpDeleteAccount, &popUpEraseProgress, &popUpEraseEventProgress}) {
        each->SetActive(each == &panelToShow);
    }
    // Drops the timer of the question shown before. If a question were cancelled and opened again
    // 0.8 seconds after it first appeared, the old timer would unlock its button after another 0.2
    // seconds instead of a full one.
    CancelInvoke();
    // The main panel is given no "Confirm" button here, so the cast gives null and nothing is
    // locked.
    if (auto* confirmBtn = dynamic_cast<engine::Button*>(panelToShow.Find("Confirm"))) {
        confirmBtn->SetInteractable(false);
        Invoke(SECONDS_TO_THINK, [confirmBtn] { confirmBtn->SetInteractable(true); });
    }
}

void TermsWindowHandler::onShown() {
    const GameManager& game = GameManager::Instance();
    personalizedAdsToggle.SetOn(game.progressData.hasPersonalizedAds);
    countryKeepToggle.SetOn(game.progressData.hasCountryKeep);
    subscribeNewsletterToggle.SetOn(game.progressData.hasSubscribedNewsletter);
    // Offered only to players who are logged in. The hidden toggle still holds the recorded value,
    // so onHidden writes it back unchanged.
    subscribeNewsletterToggle.SetActive(OrvanelUserController::Instance().userIsLoggedIn());
    // A restart works out its target on the main game's curve, which would wreck an event's milestone.
    restartTownBtn.SetActive(game.IsDefaultMode());
    eraseEventProgressBtn.SetActive(!game.IsDefaultMode());
    // The window may have been closed with a question still open, so it starts from the main panel
    // again.
    showPanel(popUp);
    updateDeleteButtonText();
}

void TermsWindowHandler::onHidden() {
    ProgressDataHandler& record = GameManager::Instance().progressData;
    record.hasPersonalizedAds = personalizedAdsToggle.IsOn();
    record.hasCountryKeep = countryKeepToggle.IsOn();
    record.hasSubscribedNewsletter = subscribeNewsletterToggle.IsOn();
    // The choice about ads is kept in the preferences as well as in the record, and the two must
    // be written together to agree.
    engine::Prefs().SetBool(ProgressDataHandler::PERSONALIZED_ADS_PREF, record.hasPersonalizedAds);
    GameManager::Instance().saveCurrentState();
}

void TermsWindowHandler::updateDeleteButtonText() {
    // While a deletion is pending, the button offers to cancel it and shows the time that was left
    // when the label was set.
    if (const auto& due = CloudSync::Instance().deleteAccountDateTime) {
        deleteBtn.label.SetKey("privacy_canceldeleteaccount", {timeLeft(*due - engine::Now())});
    } else {
        deleteBtn.label.SetKey("privacy_deleteaccount");
    }
}

// One button serves both ways. A pending deletion is cancelled at once without a question, while a
// new one has to be confirmed first.
void TermsWindowHandler::DeleteAccountCheck() {
    if (CloudSync::Instance().deleteAccountDateTime) {
        PrivacyActions::Instance().CancelDeleteAccount();
    } else {
        showPanel(popUpDeleteAccount);
    }
}

void TermsWindowHandler::ResetCityProgress() {
    // Runs once the player agrees, and closes the windows before the town starts over.
    const auto restart = [] {
        HideAll();
        TownMoves::Instance().restartCityProgress();
    };
    PopUpManager::Instance().ShowPopUp(restart, "Reset City Progress?",
                                       "If you do this, your progress in the current city will be reset.");
}

}  // namespace game
