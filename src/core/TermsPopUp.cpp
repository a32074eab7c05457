/*
 * Shows the terms question and writes either answer to the progress record and the preferences,
 * then saves.
 */
#include "core/TermsPopUp.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"

namespace game {

void TermsPopUp::Show() {
    UpdatePopUpInfo([this] { ChooseTerms(true); }, [this] { ChooseTerms(false); });
    titleText.SetKey("terms_popup_title");
    descriptionText.SetKey("terms_popup_description");
    yesBtn.label.SetKey("terms_popup_accept");
    noBtn.label.SetKey("terms_popup_decline");
    PopUpHandler::Show();
    DisableClickOnFade();
}

void TermsPopUp::ChooseTerms(bool accepted) {
    Hide();
    GameManager& game = GameManager::Instance();
    ProgressDataHandler& record = game.progressData;
    // Declining leaves this flag untouched, while the two consents below are overwritten by either
    // answer, so an earlier yes can be withdrawn.
    if (accepted) record.clickedTermsPopUp = true;
    record.hasPersonalizedAds = accepted;
    record.hasCountryKeep = accepted;
    engine::Prefs().SetBool(ProgressDataHandler::PERSONALIZED_ADS_PREF, accepted);
    game.saveCurrentState();
}

}  // namespace game
