#pragma once

#include "engine/Widgets.h"

namespace game {

/// Covers the screen while the game waits for something. Starts do not nest. Whoever starts it
/// should stop it; after half a minute it goes by itself, so that a server that hangs cannot end play.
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
