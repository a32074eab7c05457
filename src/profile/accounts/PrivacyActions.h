#pragma once

#include "engine/Component.h"

namespace game {

/// What a player may do about the data that is kept on them: see it, erase their progress, or have
/// their account deleted. The terms window has asked whether they mean it.
class PrivacyActions : public engine::Component, public engine::Singleton<PrivacyActions> {
public:
    /// Where in the data folder the player's data is put when no browser could reach the server.
    static constexpr const char* USER_DATA_FILE = "my-data.json";

    void OpenUserData();

    void onEraseProgress();
    /// Does nothing in the main game.
    static void onEraseEventProgress();

    void FinalDeleteAcount();
    void CancelDeleteAccount();

private:
    engine::Routine fetchUserData(std::string url);
};

}  // namespace game
