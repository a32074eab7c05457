#pragma once

#include "ui/widgets/TextButton.h"

namespace game {

/// Covers the game while it is being played on another device. It is not a window, so that nothing
/// but a reconnect takes it away.
class IdleOverlay : public engine::Node {
public:
    explicit IdleOverlay(engine::Action reconnect) {
        Present("core/IdleOverlay", engine::Layer::Cover);
        Add<Label>("Title", "idle_title");
        Add<Label>("Description", "idle_description");
        Add<TextButton>("Reconnect", "idle_reconnect", std::move(reconnect));
    }
};

}  // namespace game
