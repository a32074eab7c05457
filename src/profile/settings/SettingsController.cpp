/*
 * Connects the settings tab to the record, the audio controller and the pop-ups. The constructor
 * adds the labels and buttons, OnCreate links the sliders with the audio controller in both
 * directions, and OnEnable refreshes what may have changed while the tab was away. The pop-ups for
 * the username, the voucher and bug reports raise events with the typed text and leave the work to
 * the listeners.
 */
#include "profile/settings/SettingsController.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"
#include "engine/io/Shell.h"
#include "profile/Messages.h"
#include "profile/settings/LanguageWindow.h"
#include "profile/settings/NotificationsWindowHandler.h"
#include "profile/settings/TermsWindowHandler.h"
#include "rewards/daily/DailyLogInHandler.h"
#include "services/content/GameDataHandler.h"
#include "services/network/ServerPrefs.h"
#include "ui/audio/AudioController.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/PopUpTextFieldHandler.h"
#include "ui/widgets/ShowApplicationVersion.h"
#include "wire/Form.h"

#include <fmt/format.h>

namespace game {

using engine::Prefs;

SettingsController::SettingsController() {
    Add<Label>("NameLabel", "home_window_settings_username");
    Add<Label>("MusicLabel", "home_window_settings_music");
    Add<Label>("EffectsLabel", "home_window_settings_effects");
    Add<ShowApplicationVersion>("Version");

    Add<engine::Button>("Rename", [this] { OpenChangeUsernamePopUp(); });
    Add<TextButton>("Account", "home_window_settings_account_button", [this] { OpenCrossPlatformPopUp(); });
    Add<TextButton>("Save", "home_window_settings_save_button", [] { PopUpManager::Instance().ShowSavePopUp(); });
    Add<TextButton>("Language", "home_window_settings_language_button", [] { LanguageWindow::Instance().Show(); });
    Add<TextButton>("Voucher", "home_window_settings_voucher_button", [this] { OpenVoucherPopUp(); });
    Add<TextButton>("ReportBug", "home_window_settings_reportbug_button", [this] { OpenReportBugPopUp(); });
    Add<TextButton>("Mail", "home_window_settings_mail_button", OpenMailClient);
    Add<TextButton>("Terms", "home_window_settings_terms_button", [this] { OpenTermsPopUp(); });
    notificationsBtn.SetAction([] { NotificationsWindowHandler::Instance().Show(); });
    // Passes the press on to the daily handler's own button, so both buttons set off the same
    // listeners.
    dailyLoginBtn.SetAction([] { DailyLogInHandler::Instance().dailyLoginBtn.ClickEvent.Raise(); });
}

void SettingsController::OnCreate() {
    AudioController& audio = AudioController::Instance();
    musicBar.ChangedEvent.Subscribe(audio, &AudioController::SetMusicVolume);
    sfxBar.ChangedEvent.Subscribe(audio, &AudioController::SetSfxVolume);
    // The way back: a volume changed elsewhere moves the sliders too.
    audio.VolumesChangedEvent.Subscribe(*this, &SettingsController::showVolumes);
}

void SettingsController::OnEnable() {
    updateUsername();
    showVolumes();
    showSubscription();
    UpdateNotificationsSprite();
    dailyLoginBtn.SetActive(GameManager::Instance().IsDefaultMode());
    checkNews();
}

// A missing name and an empty one both give the dash.
std::string SettingsController::Username() {
    const std::string name = GameManager::Instance().progressData.username.value_or("");
    return name.empty() ? "-" : name;
}

void SettingsController::updateUsername() {
    usernameTextField.SetLiteral(Username());
}

void SettingsController::showVolumes() {
    musicBar.SetValue(AudioController::Instance().MusicVolume());
    sfxBar.SetValue(AudioController::Instance().SfxVolume());
}

void SettingsController::showSubscription() {
    const engine::Ticks expiry = GameManager::Instance().progressData.noAdSubscriptionExpirationTS;
    // A subscription that ends at this very tick still shows. An expiry in the past hides the
    // label, and the date is then not worked out at all.
    subscriptionExpirationTxt.SetActive(expiry >= engine::Now());
    if (!subscriptionExpirationTxt.IsActive()) return;
    const wire::DateTime end = wire::ToDateTime(expiry);
    // The day comes before the month and the parts are padded with zeros, so day 5 of month 3 at
    // 7:04 begins with "05/03/" and ends with "07:04".
    subscriptionExpirationTxt.SetKey(
        "profile_subscription_expiration_description",
        {fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", end.day, end.month, end.year, end.hour, end.minute)});
}

void SettingsController::UpdateNotificationsSprite() {
    // A single kind switched off is enough for the crossed-out bell. The notifications window
    // calls this as it closes, after it has written the choices to the record.
    const bool allOn = std::ranges::all_of(GameManager::Instance().progressData.notificationsEnabled, std::identity());
    notificationsBtn.SetSprite(allOn ? "icons/bell" : "icons/bell-off");
}

void SettingsController::checkNews() {
    const std::vector<NewsContent>& news = GameDataHandler::Instance().News();
    // With no news there is no largest element, and the dereference below would be invalid.
    if (news.empty()) return;
    // Goes by the highest id, so the order of the list does not matter.
    const int newest = std::ranges::max_element(news, {}, &NewsContent::Id)->Id;
    // Without a stored id the default is the newest one, so a first visit raises no badge. With 4
    // stored and 6 as the newest the badge comes on, and 6 is stored so that the same news does
    // not raise it again.
    if (Prefs().GetInt(LAST_NEWS_INDEX_PREF, newest) < newest) newsNotification->SetActive(true);
    Prefs().SetInt(LAST_NEWS_INDEX_PREF, newest);
}

void SettingsController::OpenChangeUsernamePopUp() {
    GameManager::Instance().progressData.openedEditUsername = true;
    GameManager::Instance().saveCurrentState();
    PopUpManager& popUps = PopUpManager::Instance();
    // The callback holds a reference to the field, so it reads the text as it stands when the
    // callback runs and not as it is now. The pop-up's handler must therefore outlive the
    // callback.
    const engine::InputField& field = popUps.popUpChangeUsernameHandler.inputField;
    popUps.ShowChangeUsernamePopUp([this, &field] { EditUsernameEvent.Raise(field.GetText()); },
                                   GetText("home_window_settings_username_edit_popup_title"),
                                   GetText("home_window_settings_username_edit_popup_description"));
}

void SettingsController::OpenVoucherPopUp() {
    PopUpManager& popUps = PopUpManager::Instance();
    const engine::InputField& field = popUps.popUpVoucherHandler.inputField;
    popUps.ShowVoucherPopUp([this, &field] { ClaimVoucherEvent.Raise(field.GetText()); }, "Voucher Code");
}

void SettingsController::ClearVoucherInput() {
    PopUpManager::Instance().popUpVoucherHandler.ClearTextField();
}

void SettingsController::OpenReportBugPopUp() {
    PopUpManager& popUps = PopUpManager::Instance();
    const PopUpTextFieldHandler& form = popUps.popUpReportBugHandler;
    // Both fields are read when the report is sent, in the order the event expects: first the
    // message, then the address.
    const auto report = [this, &form] { ReportBugEvent.Raise(form.inputField.GetText(), form.emailField.GetText()); };
    popUps.ShowReportBugPopUp(report, GetText("home_window_settings_reportbug_button"), "");
}

void SettingsController::OpenMailClient() {
    const std::string subject = "Dustvale Bug Report: " + Prefs().GetString(prefs::UID);
    // The subject has spaces and a colon in it, so it is percent-encoded to stay in one piece
    // within the URL.
    engine::Desktop().OpenUrl("mailto:" + engine::Setting("supportMail") + "?subject=" + wire::PercentEncode(subject));
}

void SettingsController::OpenCrossPlatformPopUp() {
    GameManager::Instance().saveCurrentState();
    PopUpManager::Instance().ShowCrossPlatformPopUp();
}

void SettingsController::OpenCrossPlatformWarningPopUp() {
    // Noted as soon as the warning is opened, whichever answer the player then gives.
    Prefs().SetInt(USER_WARNED_CROSSPLATFORM_PREF, 1);
    PopUpHandler& warning = PopUpManager::Instance().ShowCrossPlatformWarningPopUp();
    // The warning is hidden before the next pop-up opens, here and in the refusal below. Both
    // callbacks refer to the manager's pop-up and not to a local object, so they may run after
    // this method has returned.
    const auto accept = [this, &warning] {
        warning.Hide();
        OpenCrossPlatformPopUp();
    };
    const auto decline = [&warning] {
        warning.Hide();
        CancelCrossPlatformWarningPopUp();
    };
    warning.UpdatePopUpInfo(accept, decline, GetText("popup_warning_crossplatform_title"),
                            GetText("popup_warning_crossplatform_description"));
}

void SettingsController::CancelCrossPlatformWarningPopUp() {
    ShowMessage(GetText("popup_warning_crossplatform_cancel_description"));
    PopUpManager::Instance().ChangeYesButtonText("Ok");
}

void SettingsController::OpenTermsPopUp() {
    TermsWindowHandler::Instance().Show();
}

}  // namespace game
