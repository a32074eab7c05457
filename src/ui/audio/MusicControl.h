#pragma once

#include "engine/Component.h"
#include "engine/io/Audio.h"

namespace game {

/// Plays the area's music section by section. Each section has a piano layer that always runs in
/// step with it, and is heard while the profit booster plays.
class MusicControl : public engine::Component, public engine::Singleton<MusicControl> {
public:
    void EnablePiano();
    /// Closes with a sting.
    void DisablePiano();
    void SetPianoActive(bool isBoosterActive) { isBoosterActive ? EnablePiano() : DisablePiano(); }

protected:
    void OnCreate() override;
    void OnStart() override { playSection(); }
    void OnUpdate() override;

private:
    int nextSection() const;
    void playSection();
    std::vector<float> layerVolumes() const;
    void applyVolumes();

    std::unique_ptr<engine::Playback> playback;
    int musicSection = 0;
    bool PianoEnabled = false;
};

}  // namespace game
