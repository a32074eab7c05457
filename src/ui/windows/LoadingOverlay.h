#pragma once

#include "engine/Widgets.h"

namespace game {

/// Covers the screen while the game waits for something. Starts do not nest, and there is no
/// time-out: whoever starts it must stop it.
class LoadingOverlay : public engine::Component {
public:
    LoadingOverlay();

    void StartLoading();
    /// Without `force` it lingers for a moment, to fade.
    void StopLoading(bool force);
    bool IsShown() const { return isShown; }

private:
    engine::Animator& anim = Add<engine::Animator>("Animator");
    bool isShown = false;
};

}  // namespace game
