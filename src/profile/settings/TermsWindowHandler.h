#pragma once

#include "engine/Time.h"
#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The privacy choices, the legal pages and the ways to start over or leave for good. Each of the
/// last has a panel that asks first. The choices go into the record as the window closes.
class TermsWindowHandler : public SimplePopUpHandler, public engine::Singleton<TermsWindowHandler> {
public:
    TermsWindowHandler();

protected:
    void OnUpdate() override { updateDeleteButtonText(); }

private:
    engine::Toggle& addChoice(const char* name, const char* key);
    engine::Node& addQuestion(const char* name, const char* key, const char* confirmKey, engine::Action confirmed);
    void showPanel(engine::Node& panelToShow);
    void onShown();
    void onHidden();
    void updateDeleteButtonText();
    void DeleteAccountCheck();
    static void ResetCityProgress();

    engine::Node& popUp = Add("Main");
    engine::Toggle& personalizedAdsToggle = addChoice("PersonalizedAds", "privacy_personalizedads");
    engine::Toggle& countryKeepToggle = addChoice("KeepCountry", "privacy_keepcountry");
    engine::Toggle& subscribeNewsletterToggle = addChoice("Newsletter", "privacy_newsletter");
    TextButton& restartTownBtn = popUp.Add<TextButton>("RestartTown", "privacy_restarttown", ResetCityProgress);
    TextButton& eraseEventProgressBtn = popUp.Add<TextButton>("EraseEvent", "privacy_eraseevent");
    TextButton& deleteBtn = popUp.Add<TextButton>("Delete", "", [this] { DeleteAccountCheck(); });
    engine::Node& popUpDeleteAccount;
    engine::Node& popUpEraseProgress;
    engine::Node& popUpEraseEventProgress;
};

}  // namespace game
