#pragma once

#include "engine/Instances.h"
#include "services/accounts/LocalSignIn.h"

namespace game {

/// The platform's games service. Here it is a local stand-in, whose reports go to the log.
class SocialManager : public engine::Service<SocialManager> {
public:
    void Connect(std::function<void(bool connected)> callback = nullptr);
    /// The service lets no game sign its user out, so this changes nothing while they are signed in.
    void Disconnect();
    bool IsConnected() const { return isConnected; }
    /// Empty while not signed in.
    std::string GetId() const { return service.UserId(); }

    void ShowAchievements();
    /// From 0 to 100. Nothing is reported while not signed in.
    void ReportProgress(const std::string& platformAchievementId, double progress);

private:
    LocalSignIn service{"gamesService"};
    bool isConnected = false;
};

}  // namespace game
