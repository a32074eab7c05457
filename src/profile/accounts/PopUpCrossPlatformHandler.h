#pragma once

#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// Where the player ties their game to an account of ours, their social network or the games
/// service. The game is posted under the old identity before every change, and the new identity's is
/// loaded after it. One panel shows at a time, and the back key retraces the way through them.
class PopUpCrossPlatformHandler : public SimplePopUpHandler {
public:
    PopUpCrossPlatformHandler();

    /// Starts over at the main panel, with empty fields.
    void UpdatePopUpInfo();

protected:
    void OnUpdate() override;

private:
    engine::Node& addPanel(const char* name, const char* descriptionKey);
    void showSignIns();
    void ShowWindow(engine::Node& panelToShow);
    void BackWindow();
    void switchTo(engine::Node& panelToShow);

    /// Offline, or while the server does not take the game, nothing changes.
    void afterSaving(engine::Action change);
    void ValidateLogin();
    void ValidateRegister();
    void ForgotPassword();
    void Logout();
    void OrvanelLoginCallback(bool success, const std::string& message);
    void OrvanelRegisterCallback(bool success, const std::string& message, bool subscribed);

    void SocialLogin();
    void SocialLogout();
    void SocialButtonClicked();
    /// Tells of a new identity, and leaves for the town to load its game.
    void finishChange(const char* titleKey, const char* textKey);

    engine::Node& mainPanel = Add("Main");
    engine::Node& orvanelOptionPanel = addPanel("Options", "crossplatform_options_description");
    engine::Node& orvanelLoginForm = addPanel("Login", "crossplatform_login_description");
    engine::Node& orvanelRegisterForm = addPanel("Register", "crossplatform_register_description");
    engine::Node& orvanelForgotPasswordForm = addPanel("Forgot", "loginscene_forgotpassword_description");

    TextButton& orvanelBtn;
    TextButton& socialNetworkBtn;
    TextButton& gamesServiceBtn;
    engine::InputField& usernameLoginField;
    engine::InputField& passwordLoginField;
    engine::InputField& emailRegisterField;
    engine::InputField& passwordRegisterField;
    engine::InputField& emailForgotPasswordField;
    engine::Toggle& subscribeNewsletterCheckbox = orvanelRegisterForm.Add<engine::Toggle>("Newsletter");

    engine::Node* currentWindow = &mainPanel;
    std::vector<engine::Node*> previousWindows;
};

}  // namespace game
