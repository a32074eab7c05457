#pragma once

#include "engine/Widgets.h"

namespace game {

/// Covers the screen while the game waits for something. Starts do not nest. Whoever starts it must
/// stop it, whatever the outcome: it never goes by itself. A request gives up after a minute of silence.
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
