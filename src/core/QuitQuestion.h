#pragma once

#include "engine/Component.h"

namespace game {

/// With no window open, the back key asks whether to quit.
class QuitQuestion : public engine::Component {
protected:
    void OnUpdate() override;

private:
    void checkExitApplication();
};

}  // namespace game
