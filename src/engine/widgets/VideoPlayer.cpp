/*
 * Holds a clip until the view calls Finish or, if no view is attached after a second, the timer
 * does.
 */
#include "engine/widgets/VideoPlayer.h"

namespace engine {
namespace {

constexpr float HEADLESS_SECONDS = 1;

}  // namespace

void VideoPlayer::Play(Clip newClip, float newVolume) {
    CancelInvoke();
    volume = newVolume;
    set(clip, std::move(newClip));
    Invoke(HEADLESS_SECONDS, [this] {
        if (Views().empty()) Finish();
    });
}

void VideoPlayer::Stop() {
    CancelInvoke();
    set(clip, Clip());
}

void VideoPlayer::Finish() {
    if (!clip.bytes) return;
    // Stopping comes before the event, so a listener may start another clip without having it
    // cleared here.
    Stop();
    FinishedEvent.Raise();
}

}  // namespace engine
