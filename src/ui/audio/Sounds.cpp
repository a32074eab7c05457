/*
 * Forwards each sound request to the AudioController, which is looked up afresh on every call
 * because a scene may have none.
 */
#include "ui/audio/Sounds.h"

#include "ui/audio/AudioController.h"

#include <fmt/core.h>

namespace game {

void PlaySound(std::string_view effect) {
    if (auto* audio = AudioController::TryInstance()) audio->PlayEffect(effect);
}

void LoopSound(std::string_view effect) {
    if (auto* audio = AudioController::TryInstance()) audio->LoopEffect(effect);
}

void StopSound(std::string_view effect) {
    if (auto* audio = AudioController::TryInstance()) audio->StopEffect(effect);
}

void RandomAudio::PlayRandomAudioClip() const {
    if (auto* audio = AudioController::TryInstance()) {
        // A draw of 0 gives "shot-1", since the files count from 1.
        audio->PlayEffect(fmt::format("{}-{}", effect, audio->chance.Range(0, variants) + 1));
    }
}

}  // namespace game
