/*
 * Shows and hides a cover through one flag, which makes repeated starts or stops harmless.
 */
#include "ui/windows/LoadingOverlay.h"

#include "ui/text/Label.h"

namespace game {
namespace {

constexpr float FADE_SECONDS = 0.1f;

}  // namespace

LoadingOverlay::LoadingOverlay() {
    Add<Label>("Label", "loading_overlay_label");
    Present("ui/LoadingOverlay", engine::Layer::Cover);
    SetActive(false);
}

void LoadingOverlay::StartLoading() {
    if (std::exchange(isShown, true)) return;
    // An earlier stop may still have its delayed switch-off waiting, which would hide the cover
    // just started again.
    CancelInvoke();
    SetActive(true);
    // A leftover "stop" could end the new animation.
    anim.ResetTrigger("stop");
    anim.SetTrigger("start");
}

void LoadingOverlay::StopLoading(bool force) {
    if (!std::exchange(isShown, false)) return;
    anim.SetTrigger("stop");
    if (force) {
        SetActive(false);
    } else {
        Invoke(FADE_SECONDS, [this] { SetActive(false); });
    }
}

}  // namespace game
