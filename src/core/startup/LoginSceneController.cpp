/*
 * Runs the pages of the login scene and the requests sent from them. showWindow swaps the visible
 * panel, and the Back key follows the same `back` pointers as the Back buttons. Each request
 * starts with startWaiting, which puts up the busy overlay and a timeout, and its callback calls
 * stopWaiting before it shows anything. Playing as a guest, an account login and a social sign-in
 * that has been checked all end in loadLoadingScreen, which records that a choice was made.
 */
#include "core/startup/LoginSceneController.h"

#include "core/startup/StartupScenes.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/io/Preferences.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/accounts/SocialSignInController.h"
#include "services/network/NetworkRequests.h"
#include "ui/text/LanguagesPanelManager.h"

namespace game {
namespace {

// Counted anew from each startWaiting, so a social sign-in and the account check after it have 30
// seconds each.
constexpr double SECONDS_TO_WAIT = 30;

LoadingOverlay& overlay() {
    return NetworkRequests::Instance().loadingOverlayNetwork;
}

}  // namespace

LoginSceneController::Panel::Panel(const std::string& titleKey, const std::string& descriptionKey)
    : description(Add<Label>("Description", descriptionKey)) {
    Add<Label>("Title", titleKey);
}

LoginSceneController::LoginSceneController() {
    Add<Label>("Name", "game_name");
    addChoices();
    addForms();
    Present("startup/Login", engine::Layer::Scene);
}

// Runs from the member initialisers in the header, so a panel passed as `back` must be declared
// before the panels that return to it. The key is a prefix: "loginscene_start" gives
// "loginscene_start_title" and "loginscene_start_description".
LoginSceneController::Panel& LoginSceneController::addPanel(const char* name, const std::string& key, Panel* back) {
    Panel& panel = AddHidden<Panel>(name, key + "_title", key + "_description");
    panel.back = back;
    // A panel with no `back` gets no button, and the Back key does nothing on it.
    if (back) panel.Add<TextButton>("Back", "loginscene_back", [this, back] { showWindow(*back); });
    return panel;
}

void LoginSceneController::addChoices() {
    progressPanel.Add<TextButton>("Guest", "loginscene_guest", [this] { loadLoadingScreen(); });
    progressPanel.Add<TextButton>("Returning", "loginscene_returning", [this] { showWindow(loginPanel); });
    progressPanel.Add<TextButton>("Language", "loginscene_language_title", [this] { showWindow(languageSelectPanel); });
    languageSelectPanel.Add<LanguagesPanelManager>("List");
    loginPanel.Add<TextButton>("Account", "loginscene_account_title", [this] { showWindow(loginOrvanelPanel); });
    loginPanel.Add<TextButton>("Social", "loginscene_social", [this] { playSocial(); });
    // The player is already signed in when this panel shows, so only the account check is left to
    // do.
    socialAlreadyLogged.Add<TextButton>("Continue", "loginscene_continue", [this] { socialAuthCheck(); });
}

void LoginSceneController::addForms() {
    usernameField.Add<Label>("Placeholder", "loginscene_username");
    passwordField.Add<Label>("Placeholder", "loginscene_password");
    loginOrvanelPanel.Add<TextButton>("Submit", "loginscene_submit", [this] { validateLogin(); });
    loginOrvanelPanel.Add<TextButton>("Forgot", "loginscene_forgotpassword_title",
                                      [this] { showWindow(orvanelForgotPasswordPanel); });
    emailForgotPasswordField.Add<Label>("Placeholder", "loginscene_email");
    orvanelForgotPasswordPanel.Add<TextButton>("Submit", "loginscene_send", [this] { forgotPassword(); });
}

void LoginSceneController::OnStart() {
    showWindow(progressPanel);
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, [this] {
        // Choosing a language is what closes the language page. A change that comes while another
        // page shows leaves that page alone.
        if (shown == &languageSelectPanel) showWindow(progressPanel);
    });
}

void LoginSceneController::OnUpdate() {
    // While a request is under way the keys are ignored, so Return cannot send it twice and Back
    // cannot leave its page.
    if (overlay().IsShown()) return;
    const engine::Input& input = engine::Input::Instance();
    if (input.WentDown(engine::Key::Back) && shown->back) return showWindow(*shown->back);
    if (!input.WentDown(engine::Key::Return)) return;
    if (shown == &loginOrvanelPanel) return validateLogin();
    if (shown == &orvanelForgotPasswordPanel) forgotPassword();
}

// The old panel is hidden before the new one is shown, so showing the current panel again leaves
// it visible. `shown` is null only until OnStart has run.
void LoginSceneController::showWindow(Panel& panel) {
    if (shown) shown->SetActive(false);
    shown = &panel;
    panel.SetActive(true);
}

void LoginSceneController::validateLogin() {
    const std::string& username = usernameField.GetText();
    const std::string& password = passwordField.GetText();
    // An empty field ends the attempt before the overlay starts; the player stays on the form.
    if (username.empty() || password.empty()) return engine::LogInfo("FILL IN ALL FIELDS");
    if (!startWaiting(loginOrvanelFailPanel)) return;

    const auto onLoginHandle = [this](bool success, const std::string& message) {
        // Must come first: it ends the timeout routine, which would otherwise take the closed
        // overlay for a missing answer and show the failure panel.
        stopWaiting();
        success ? loadLoadingScreen() : showMessage(loginOrvanelFailPanel, message);
    };
    OrvanelUserController::Instance().Login(Guard(onLoginHandle), false, username, password);
}

void LoginSceneController::forgotPassword() {
    const std::string& email = emailForgotPasswordField.GetText();
    // The same panel serves for the confirmation, the server's refusal, a lost connection and a
    // timeout.
    if (email.empty() || !startWaiting(orvanelForgotPasswordMessagePanel)) return;

    const auto onAnswer = [this](bool success, const std::string& message) {
        stopWaiting();
        showMessage(orvanelForgotPasswordMessagePanel,
                    success ? GetText("loginscene_forgotpassword_callback") : message);
    };
    OrvanelUserController::Instance().ForgotPassword(Guard(onAnswer), false, email);
}

// There are three ways through: a sign-in that is already enabled asks for confirmation first, one
// left over is logged out and made again, and otherwise the login starts directly. The last two
// reach socialAuthCheck only when the login succeeds.
void LoginSceneController::playSocial() {
    SocialSignInController& social = SocialSignInController::Instance();
    if (social.IsEnabled()) return showWindow(socialAlreadyLogged);
    if (!startWaiting(socialFailPanel)) return;
    // On top of an earlier run's sign-in, a login would only be a logout.
    if (social.IsLoggedIn()) social.SocialLogout(nullptr);
    social.SocialLogin(Guard([this] { socialAuthCheck(); }), Guard([this] {
                           stopWaiting();
                           showMessage(socialFailPanel, "");
                       }));
}

// Comes either from the Continue button or straight from a login whose timeout is still running;
// startWaiting replaces that timeout with a new one.
void LoginSceneController::socialAuthCheck() {
    if (!startWaiting(socialFailPanel)) return;
    const auto onReply = [this](const engine::Json& reply) {
        stopWaiting();
        if (reply.contains("error")) return showMessage(socialFailPanel, "");
        // The id is saved only after a reply without an error, so a failed check leaves nothing
        // behind from here.
        SocialSignInController::Instance().SaveTempUserId();
        loadLoadingScreen();
        // This panel has no way back, so the Back key cannot return to the sign-in pages while it
        // shows.
        showWindow(socialLoginSuccess);
    };
    NetworkRequests::Instance().RequestsPlayer.CheckSocialAccount(Guard(onReply), false,
                                                                  SocialSignInController::Instance().tempUserID());
}

void LoginSceneController::loadLoadingScreen() {
    // The logo scene looks for this key, and with it set later launches go past the login scene.
    engine::Prefs().SetInt(USER_SELECTED_PROGRESS_ID, 1);
    engine::LoadScene(LOADING_SCENE);
}

bool LoginSceneController::startWaiting(Panel& failure) {
    // Ends the timeout of any earlier request, so that at most one is running and it belongs to
    // the latest request.
    stopWaiting();
    if (!engine::Network().IsReachable()) {
        // With no connection the failure panel is already showing when this returns false, so
        // callers just return.
        showMessage(failure, GetText(RequestsData::POPUP_NO_INTERNET_DESCRIPTION));
        return false;
    }
    overlay().StartLoading();
    StartRoutine(giveUpUnlessAnswered(&failure));
    return true;
}

engine::Routine LoginSceneController::giveUpUnlessAnswered(Panel* failure) {
    const double deadline = engine::GameTime() + SECONDS_TO_WAIT;
    // Waiting also ends when the overlay is closed by something other than stopWaiting, and that
    // too counts as no answer. After stopWaiting this routine is gone and never gets past this
    // line.
    co_await engine::Until([deadline] { return !overlay().IsShown() || engine::GameTime() >= deadline; });
    overlay().StopLoading(true);
    showMessage(*failure, GetText("loginscene_no_answer"));
}

void LoginSceneController::stopWaiting() {
    // Stops every routine of this component, so a routine added for another purpose would end here
    // as well.
    StopAllRoutines();
    overlay().StopLoading(true);
}

void LoginSceneController::showMessage(Panel& panel, std::string message) {
    // An empty message, as the social failures pass, is replaced by the general failure text.
    panel.description.SetLiteral(message.empty() ? GetText("loginscene_fail_description") : std::move(message));
    showWindow(panel);
}

}  // namespace game
