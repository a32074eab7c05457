#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The profile's settings tab. It keeps nothing itself: it shows what the record and the audio
/// controller hold, opens the pop-ups, and raises what the player typed in them for AccountActions.
class SettingsController : public engine::Component, public engine::Singleton<SettingsController> {
public:
    static constexpr const char* USER_WARNED_CROSSPLATFORM_PREF = "USER_WARNED_CROSSPLATFORM";
    static constexpr const char* LAST_NEWS_INDEX_PREF = "LAST_NEWS_INDEX";

    SettingsController();

    /// "-" until the server has given one.
    static std::string Username();
    void updateUsername();
    void UpdateNotificationsSprite();

    void OpenChangeUsernamePopUp();
    void ClearVoucherInput();
    void OpenCrossPlatformPopUp();
    /// Urges a guest to get an account, and notes that they have been told.
    void OpenCrossPlatformWarningPopUp();
    void OpenTermsPopUp();

    engine::Event<const std::string&> ClaimVoucherEvent;
    engine::Event<const std::string&> EditUsernameEvent;
    /// The message and the player's address.
    engine::Event<const std::string&, const std::string&> ReportBugEvent;

    /// The badge on the news tab.
    engine::Handle<engine::Node> newsNotification;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void showVolumes();
    void showSubscription();
    void checkNews();
    void OpenVoucherPopUp();
    void OpenReportBugPopUp();
    static void OpenMailClient();
    static void CancelCrossPlatformWarningPopUp();

    Label& usernameTextField = Add<Label>("Name");
    engine::Slider& musicBar = Add<engine::Slider>("Music");
    engine::Slider& sfxBar = Add<engine::Slider>("Effects");
    TextButton& notificationsBtn = Add<TextButton>("Notifications", "home_window_settings_notifications_button");
    TextButton& dailyLoginBtn = Add<TextButton>("Daily", "home_window_settings_daily_button");
    Label& subscriptionExpirationTxt = Add<Label>("Subscription");
};

}  // namespace game
