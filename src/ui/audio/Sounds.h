#pragma once

#include <string>
#include <string_view>

// The effects are the files of content/sound/effects, by their names without ".wav". Every button
// clicks by itself. In a scene with no AudioController, all of these do nothing.
namespace game {

void PlaySound(std::string_view effect);
/// Plays the effect over and over until StopSound. It does not start a second time.
void LoopSound(std::string_view effect);
void StopSound(std::string_view effect);

/// Plays one of an effect's variants, which are numbered from 1: "ricochet-1", "ricochet-2" and so on.
class RandomAudio {
public:
    constexpr RandomAudio(const char* effect, int variants) : effect(effect), variants(variants) {}

    /// The gun shots of the business rows.
    static constexpr RandomAudio Instance() { return {"shot", 3}; }

    void PlayRandomAudioClip() const;

private:
    const char* effect;
    int variants;
};

}  // namespace game
