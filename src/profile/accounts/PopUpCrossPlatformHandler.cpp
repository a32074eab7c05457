/*
 * Builds the account pop-up and carries out the sign-ins and sign-outs for its three kinds of
 * identity. Buttons either change the panel through ShowWindow and BackWindow, which keep the way
 * back as a stack, or start a change through afterSaving, which needs a connection and hands the
 * change to CloudSync to run after a save. The outcome comes back in callbacks. For the social
 * network and the account logout these end in finishChange, which closes the pop-up and loads the
 * game; the others take their own closing steps.
 */
#include "profile/accounts/PopUpCrossPlatformHandler.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "engine/Input.h"
#include "profile/Messages.h"
#include "profile/ProfileManager.h"
#include "profile/accounts/EmailRules.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/accounts/SocialManager.h"
#include "services/accounts/SocialSignInController.h"
#include "services/network/Requests.h"

namespace game {
namespace {

TextButton& addSignIn(engine::Node& panel, const char* name, const char* key, engine::Action action) {
    engine::Node& row = panel.Add(name);
    row.Add<Label>("Name", key);
    auto& button = row.Add<TextButton>("Button", "", std::move(action));
    // Starts hidden. showSignIn looks this child up by name and relies on finding it, so the name
    // must stay the same in both places.
    button.AddHidden("SignedIn");
    return button;
}

void showSignIn(TextButton& button, bool signedIn) {
    button.label.SetKey(signedIn ? "home_window_crossplatfrom_popup_logout_generic"
                                 : "home_window_crossplatfrom_popup_login_generic");
    button.Find("SignedIn")->SetActive(signedIn);
}

engine::InputField& addField(engine::Node& form, const char* name, const char* key, bool password = false) {
    auto& field = form.Add<engine::InputField>(name, engine::InputField::Options{.password = password});
    field.Add<Label>("Placeholder", key);
    return field;
}

void tell(const char* titleKey, std::string text) {
    ShowMessage(GetText(titleKey), std::move(text), "popup_ok_generic_camelcase");
}

// An empty message shows nothing, so a failure that comes without a text ends silently.
void complain(const std::string& text) {
    if (!text.empty()) tell("crossplatform_error_title", text);
}

bool requireConnection() {
    if (engine::Network().IsReachable()) return true;
    RequestsData::showNoInternetPopUp();
    return false;
}

// Signed in means here that there is a user id. SocialSignInController's IsLoggedIn can be true
// without one, a case that SocialLogin deals with.
bool isSignedInSocially() {
    return !SocialSignInController::Instance().userID().empty();
}

}  // namespace

// The panels are made by the member initialisers in the header, which run before these buttons and
// fields because the panels are declared first. With a panel declared below them, addSignIn or
// addField would get a reference that is not bound yet.
PopUpCrossPlatformHandler::PopUpCrossPlatformHandler()
    : SimplePopUpHandler("profile/AccountPopUp"),
      orvanelBtn(addSignIn(mainPanel, "Orvanel", "crossplatform_orvanelaccount",
                           [this] {
                               // Signing in needs a form first, so nothing is saved yet: that
                               // happens when the form is submitted. Signing out goes straight to
                               // the save.
                               if (!OrvanelUserController::Instance().userIsLoggedIn())
                                   return ShowWindow(orvanelOptionPanel);
                               afterSaving([this] { Logout(); });
                           })),
      socialNetworkBtn(
          addSignIn(mainPanel, "Social", "crossplatform_socialaccount",
                    [this] { afterSaving([this] { isSignedInSocially() ? SocialLogout() : SocialLogin(); }); })),
      gamesServiceBtn(addSignIn(mainPanel, "GamesService", "crossplatform_googleplayaccount",
                                [this] { afterSaving([this] { SocialButtonClicked(); }); })),
      usernameLoginField(addField(orvanelLoginForm, "Username", "loginscene_username")),
      passwordLoginField(addField(orvanelLoginForm, "Password", "loginscene_password", true)),
      emailRegisterField(addField(orvanelRegisterForm, "Email", "loginscene_email")),
      passwordRegisterField(addField(orvanelRegisterForm, "Password", "loginscene_password", true)),
      emailForgotPasswordField(addField(orvanelForgotPasswordForm, "Email", "loginscene_email")) {
    Add<Label>("Title", "crossplatform_title");
    mainPanel.Add<Label>("Description", "crossplatform_description");
    subscribeNewsletterCheckbox.Add<Label>("Label", "privacy_newsletter");

    orvanelOptionPanel.Add<TextButton>("Login", "loginscene_submit", [this] { ShowWindow(orvanelLoginForm); });
    orvanelOptionPanel.Add<TextButton>("Register", "crossplatform_createaccount",
                                       [this] { ShowWindow(orvanelRegisterForm); });
    orvanelLoginForm.Add<TextButton>("Submit", "loginscene_submit", [this] { ValidateLogin(); });
    orvanelLoginForm.Add<TextButton>("Forgot", "loginscene_forgotpassword_title",
                                     [this] { ShowWindow(orvanelForgotPasswordForm); });
    orvanelRegisterForm.Add<TextButton>("Submit", "crossplatform_createaccount", [this] { ValidateRegister(); });
    orvanelForgotPasswordForm.Add<TextButton>("Submit", "loginscene_send", [this] { ForgotPassword(); });
}

engine::Node& PopUpCrossPlatformHandler::addPanel(const char* name, const char* descriptionKey) {
    engine::Node& added = AddHidden(name);
    added.Add<Label>("Description", descriptionKey);
    added.Add<TextButton>("Back", "loginscene_back", [this] { BackWindow(); });
    return added;
}

void PopUpCrossPlatformHandler::UpdatePopUpInfo() {
    // Cleared before switchTo, which reads the stack to set CheckKeyboardInput.
    previousWindows.clear();
    switchTo(mainPanel);
    for (engine::InputField* field : {&usernameLoginField, &passwordLoginField, &emailRegisterField,
                                      &passwordRegisterField, &emailForgotPasswordField}) {
        field->SetText("");
    }
    subscribeNewsletterCheckbox.SetOn(false);
    showSignIns();
}

void PopUpCrossPlatformHandler::showSignIns() {
    showSignIn(orvanelBtn, OrvanelUserController::Instance().userIsLoggedIn());
    showSignIn(socialNetworkBtn, isSignedInSocially());
    showSignIn(gamesServiceBtn, SocialManager::Instance().IsConnected());
}

void PopUpCrossPlatformHandler::OnUpdate() {
    // With an empty stack the main panel shows. It has no form to submit, and CheckKeyboardInput
    // is on there instead.
    if (previousWindows.empty() || !HearsKeys()) return;
    engine::Input& input = engine::Input::Instance();
    if (input.WentUp(engine::Key::Back)) return BackWindow();
    if (!input.WentDown(engine::Key::Return)) return;
    // Taken out of the input, so that the same press does not also answer a message which the
    // submit opens.
    input.Consume(engine::Key::Return);
    if (currentWindow == &orvanelLoginForm) return ValidateLogin();
    if (currentWindow == &orvanelRegisterForm) return ValidateRegister();
    if (currentWindow == &orvanelForgotPasswordForm) ForgotPassword();
}

// Going from main to options to login leaves main and options on the stack. BackWindow then shows
// options and leaves only main.
void PopUpCrossPlatformHandler::ShowWindow(engine::Node& panelToShow) {
    previousWindows.push_back(currentWindow);
    switchTo(panelToShow);
}

// With nothing to go back to, it closes the pop-up. The panel is popped before switchTo, so that a
// return to main finds the stack empty and turns CheckKeyboardInput on.
void PopUpCrossPlatformHandler::BackWindow() {
    if (previousWindows.empty()) return Hide();
    engine::Node& previous = *previousWindows.back();
    previousWindows.pop_back();
    switchTo(previous);
}

void PopUpCrossPlatformHandler::switchTo(engine::Node& panelToShow) {
    // The old panel is hidden before the new one is shown. The other way round, switching to the
    // panel that already shows, as UpdatePopUpInfo may do, would leave it hidden.
    std::exchange(currentWindow, &panelToShow)->SetActive(false);
    panelToShow.SetActive(true);
    CheckKeyboardInput = previousWindows.empty();
}

void PopUpCrossPlatformHandler::afterSaving(engine::Action change) {
    if (requireConnection()) CloudSync::Instance().SaveBeforeIdentityChange(Guard(std::move(change)));
}

void PopUpCrossPlatformHandler::ValidateLogin() {
    const std::string& username = usernameLoginField.GetText();
    const std::string& password = passwordLoginField.GetText();
    if (username.empty() || password.empty()) return complain(GetText("crossplatform_error_fillinfields"));
    const auto onAnswer = [this](bool success, const std::string& message) { OrvanelLoginCallback(success, message); };
    // The login runs only after the save, so the capture copies the strings behind the two
    // references. What is typed or cleared in the fields meanwhile does not alter it.
    afterSaving([=, this] { OrvanelUserController::Instance().Login(Guard(onAnswer), true, username, password); });
}

void PopUpCrossPlatformHandler::OrvanelLoginCallback(bool success, const std::string& message) {
    if (!success) return complain(message);
    // The account's game came with the reply.
    LocalSaves::Instance().saveLastReset();
    // For the same reason there is no LoadAfterIdentityChange here, unlike in finishChange.
    CloudSync::Instance().CheckUserLastSave();
    tell("crossplatform_msg_accountlinked_title", GetText("crossplatform_msg_orvanel_loggedin"));
    Hide();
    ProfileManager::Instance().window.Hide();
}

void PopUpCrossPlatformHandler::ValidateRegister() {
    const std::string& email = emailRegisterField.GetText();
    const std::string& password = passwordRegisterField.GetText();
    if (email.empty() || password.empty()) return complain(GetText("crossplatform_error_fillinfields"));
    if (!IsAccountEmailValid(email)) return complain(GetText("crossplatform_error_entervalidaddress"));

    // Read once at submit, so that the choice sent to the server is also the one
    // OrvanelRegisterCallback records.
    const bool subscribe = subscribeNewsletterCheckbox.IsOn();
    const auto onAnswer = [this, subscribe](bool success, const std::string& message) {
        OrvanelRegisterCallback(success, message, subscribe);
    };
    afterSaving([=, this] {
        OrvanelUserController::Instance().Register(Guard(onAnswer), email, password, subscribe ? "1" : "0");
    });
}

void PopUpCrossPlatformHandler::OrvanelRegisterCallback(bool success, const std::string& message, bool subscribed) {
    if (!success) return complain(message);
    tell("crossplatform_msg_accountcreated_title", GetText("crossplatform_msg_orvanel_registered"));
    // Set before saveCurrentState, so that the saved state holds it. A refused registration leaves
    // the old value.
    GameManager::Instance().progressData.hasSubscribedNewsletter = subscribed;
    GameManager::Instance().saveCurrentState();
    CloudSync::Instance().CheckUserLastSave();
    Hide();
}

void PopUpCrossPlatformHandler::ForgotPassword() {
    const std::string& email = emailForgotPasswordField.GetText();
    // The identity stays the same, so no save is needed and the connection is checked here instead
    // of in afterSaving. An empty field does nothing.
    if (email.empty() || !requireConnection()) return;
    const auto onAnswer = [this](bool success, const std::string& message) {
        if (success) {
            tell("crossplatform_msg_passwordreset_title", GetText("crossplatform_msg_passwordreset_description"));
        } else {
            tell("crossplatform_msg_problem", message);
        }
        // The player may have moved on before the answer came. Stepping back then would take them
        // away from another panel, or close the pop-up if they were at the main one.
        if (currentWindow == &orvanelForgotPasswordForm) BackWindow();
    };
    OrvanelUserController::Instance().ForgotPassword(Guard(onAnswer), true, email);
}

void PopUpCrossPlatformHandler::Logout() {
    OrvanelUserController::Instance().Logout([this](bool success) {
        if (success) finishChange("crossplatform_msg_loggedout", "crossplatform_msg_orvanel_loggedout");
    });
}

void PopUpCrossPlatformHandler::SocialLogin() {
    SocialSignInController& social = SocialSignInController::Instance();
    // On top of a sign-in that was never adopted, a login would only be a logout.
    if (social.IsLoggedIn()) social.SocialLogout(nullptr);
    const auto onSignedIn = [this] {
        // The new user id has to be stored first, since finishChange goes on to load the game that
        // belongs to it.
        SocialSignInController::Instance().SaveTempUserId();
        finishChange("crossplatform_msg_accountlinked_title", "crossplatform_msg_facebook_loggedin");
    };
    social.SocialLogin(Guard(onSignedIn), nullptr);
}

void PopUpCrossPlatformHandler::SocialLogout() {
    SocialSignInController::Instance().SocialLogout(
        [this] { finishChange("crossplatform_msg_loggedout", "crossplatform_msg_facebook_loggedout"); });
}

void PopUpCrossPlatformHandler::SocialButtonClicked() {
    // The flag is not needed, as showSignIns asks the managers again. Unlike finishChange, this
    // leaves the pop-up open.
    const auto onChanged = [this](bool /*connected*/) {
        showSignIns();
        CloudSync::Instance().LoadAfterIdentityChange();
    };
    SocialManager& gamesService = SocialManager::Instance();
    if (!gamesService.IsConnected()) return gamesService.Connect(Guard(onChanged));
    gamesService.Disconnect();
    // Disconnect is given no callback, so the same steps are run directly.
    onChanged(false);
}

// To be called once the identity has changed, because the load that follows is meant for the new
// one.
void PopUpCrossPlatformHandler::finishChange(const char* titleKey, const char* textKey) {
    tell(titleKey, GetText(textKey));
    Hide();
    CloudSync::Instance().LoadAfterIdentityChange();
    ProfileManager::Instance().window.Hide();
}

}  // namespace game
