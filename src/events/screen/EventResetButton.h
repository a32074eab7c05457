#pragma once

#include "engine/Component.h"

namespace game {

class MenuButton;

/// Offers a reset at the event's milestone, or says why there is none to be had. Its badge is lit when there is.
class EventResetButton : public engine::Component {
public:
    EventResetButton();

protected:
    void OnUpdate() override;

private:
    MenuButton& openBtn;
};

}  // namespace game
