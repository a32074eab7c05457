#pragma once

#include "ui/popups/SimplePopUpHandler.h"

#include <array>

namespace game {

/// A switch for each kind of reminder. The choices take effect as the window closes.
class NotificationsWindowHandler : public SimplePopUpHandler, public engine::Singleton<NotificationsWindowHandler> {
public:
    NotificationsWindowHandler();

private:
    engine::Toggle* addSwitch(const char* name, const char* key);
    void onShown();
    void onHidden();

    /// In the record's order.
    std::array<engine::Toggle*, 4> toggles{
        addSwitch("Daily", "notifications_window_daily"), addSwitch("Dancer", "notifications_window_dancer"),
        addSwitch("Cards", "notifications_window_cards"), addSwitch("Return", "notifications_window_return")};
};

}  // namespace game
