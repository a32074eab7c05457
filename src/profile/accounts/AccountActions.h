#pragma once

#include "engine/Component.h"

namespace game {

/// Carries out what the player typed in the settings' pop-ups: a voucher, a new name or a bug report.
class AccountActions : public engine::Component {
protected:
    void OnCreate() override;

private:
    void onVoucherClaimed(const std::string& code);
    void onUsernameEdited(const std::string& username);
    void onBugReported(const std::string& msg, const std::string& email);
};

}  // namespace game
