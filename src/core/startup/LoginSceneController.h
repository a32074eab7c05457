#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The first launch's question: play as a guest, or sign in to find an earlier game. One panel shows
/// at a time, and the scene stays until a way to play has succeeded.
class LoginSceneController : public engine::Component {
public:
    LoginSceneController();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// A page of the scene: a title, a few words and, on all but the first, a way back.
    class Panel : public engine::Node {
    public:
        Panel(const std::string& titleKey, const std::string& descriptionKey);

        Label& description;
        Panel* back = nullptr;
    };

    Panel& addPanel(const char* name, const std::string& key, Panel* back);
    void addChoices();
    void addForms();
    void showWindow(Panel& panel);

    void validateLogin();
    void forgotPassword();
    void playSocial();
    void socialAuthCheck();
    void loadLoadingScreen();

    /// Starts the busy overlay for a request. No callback tells of a request that is not answered,
    /// so this shows `failure` then. False when there is no connection to send it on.
    bool startWaiting(Panel& failure);
    engine::Routine giveUpUnlessAnswered(Panel* failure);
    void stopWaiting();
    void showMessage(Panel& panel, std::string message);

    Panel* shown = nullptr;
    Panel& progressPanel = addPanel("Start", "loginscene_start", nullptr);
    Panel& languageSelectPanel = addPanel("Language", "loginscene_language", &progressPanel);
    Panel& loginPanel = addPanel("SignIn", "loginscene_signin", &progressPanel);
    Panel& loginOrvanelPanel = addPanel("Account", "loginscene_account", &loginPanel);
    Panel& loginOrvanelFailPanel = addPanel("AccountFailed", "loginscene_fail", &loginOrvanelPanel);
    Panel& orvanelForgotPasswordPanel = addPanel("Forgot", "loginscene_forgotpassword", &loginOrvanelPanel);
    Panel& orvanelForgotPasswordMessagePanel =
        addPanel("ForgotAnswer", "loginscene_forgotpassword", &loginOrvanelPanel);
    Panel& socialLoginSuccess = addPanel("SocialSuccess", "loginscene_social_success", nullptr);
    Panel& socialAlreadyLogged = addPanel("SocialAlready", "loginscene_social_already", &loginPanel);
    Panel& socialFailPanel = addPanel("SocialFailed", "loginscene_fail", &loginPanel);

    engine::InputField& usernameField = loginOrvanelPanel.Add<engine::InputField>("Username");
    engine::InputField& passwordField =
        loginOrvanelPanel.Add<engine::InputField>("Password", engine::InputField::Options{.password = true});
    engine::InputField& emailForgotPasswordField = orvanelForgotPasswordPanel.Add<engine::InputField>("Email");
};

}  // namespace game
