#pragma once

#include "engine/widgets/Button.h"

namespace game {

/// A developer's shortcut to the next town. The scene leaves it switched off, so no player meets it.
class MagicCashButtonHandler : public engine::Button {
public:
    MagicCashButtonHandler() : Button(GrantMagicCash) {}

    /// Doubles the cash until the town's target is reached.
    static void GrantMagicCash();
};

}  // namespace game
