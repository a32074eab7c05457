/*
 * Shows the reminder switches and copies them from and to the player's record. Opening the window
 * sets them from the record; closing it writes them back, saves, and then updates the relays and
 * the bell in the settings. A flip in between changes nothing outside the window.
 */
#include "profile/settings/NotificationsWindowHandler.h"

#include "core/GameManager.h"
#include "core/Relays.h"
#include "profile/settings/SettingsController.h"

namespace game {

NotificationsWindowHandler::NotificationsWindowHandler() : SimplePopUpHandler("profile/NotificationsWindow") {
    Add<Label>("Title", "home_window_settings_notifications_button");
    Add<Label>("Description", "notifications_window_description");
    ShowWindowEvent.Subscribe(*this, &NotificationsWindowHandler::onShown);
    HideWindowEvent.Subscribe(*this, &NotificationsWindowHandler::onHidden);
}

engine::Toggle* NotificationsWindowHandler::addSwitch(const char* name, const char* key) {
    auto& toggle = Add<engine::Toggle>(name);
    toggle.Add<Label>("Label", key);
    return &toggle;
}

void NotificationsWindowHandler::onShown() {
    const auto& enabled = GameManager::Instance().progressData.notificationsEnabled;
    for (std::size_t kind = 0; kind < toggles.size(); ++kind) toggles[kind]->SetOn(enabled[kind]);
}

void NotificationsWindowHandler::onHidden() {
    GameManager& game = GameManager::Instance();
    // Switch i fills slot i, so reordering the switches without the record would swap the player's
    // choices.
    std::ranges::transform(toggles, game.progressData.notificationsEnabled.begin(), &engine::Toggle::IsOn);
    game.saveCurrentState();
    Relays::Instance().UpdateAllNotificationSettings();
    SettingsController::Instance().UpdateNotificationsSprite();
}

}  // namespace game
