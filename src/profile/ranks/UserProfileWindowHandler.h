#pragma once

#include "engine/JsonFwd.h"
#include "profile/ranks/OnlineMarker.h"
#include "rewards/trophies/TrophiesController.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// A player's card: their figures, ranks and trophies as the server has them.
class UserProfileWindowHandler : public ObjectWindowHandler {
public:
    UserProfileWindowHandler();

    /// Whatever the profile lacks, or has in a form that cannot be read, shows as "-".
    void UpdateUI(const engine::Json& profile);

private:
    Label& usernameTxt = Add<Label>("Title");
    OnlineMarker& onlineMarker = Add<OnlineMarker>("Online");
    Label& onlineTxt = Add<Label>("Presence");
    TrophiesController& trophiesController = Add<TrophiesController>("Trophies");
    std::vector<Label*> figureTxts;
};

}  // namespace game
