#pragma once

#include "engine/Node.h"

namespace game {

/// The dot beside a player's name, lit while they are playing.
class OnlineMarker : public engine::Node {
public:
    void SetOnline(bool online) { SetColor(online ? ONLINE_COLOR : OFFLINE_COLOR); }

private:
    static constexpr engine::Color ONLINE_COLOR{0.49f, 0.84f, 0.27f};
    static constexpr engine::Color OFFLINE_COLOR{0.64f, 0.58f, 0.5f};
};

}  // namespace game
