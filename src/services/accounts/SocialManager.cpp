/*
 * Connects the player through the local sign-in and remembers the outcome in isConnected, which is
 * apart from the sign-in that the service itself stores.
 */
#include "services/accounts/SocialManager.h"

#include "engine/Log.h"
#include "rewards/trophies/TrophiesWindow.h"

namespace game {

void SocialManager::Connect(std::function<void(bool)> callback) {
    const auto onAnswer = [this, callback = std::move(callback)](bool success) {
        // Set before the callback runs, so that IsConnected already agrees with what the callback
        // is told.
        isConnected = success;
        if (callback) callback(success);
    };
    // Here the callback runs before Connect returns; otherwise it waits for the service's answer.
    if (service.IsSignedIn()) return onAnswer(true);
    service.SignIn(onAnswer);
}

void SocialManager::Disconnect() {
    if (service.IsSignedIn()) return;
    isConnected = false;
    engine::LogWarning("User already disconnected");
}

void SocialManager::ShowAchievements() {
    engine::LogInfo("gamesService: show achievements");
    // The stand-in has no screen of its own, and the desk holds the same trophies.
    if (TrophiesWindow* desk = TrophiesWindow::TryInstance()) desk->Show();
}

void SocialManager::ReportProgress(const std::string& platformAchievementId, double progress) {
    if (service.IsSignedIn()) engine::LogInfo("gamesService: achievement {} at {}", platformAchievementId, progress);
}

}  // namespace game
