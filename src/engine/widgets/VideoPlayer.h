#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

/// Plays a movie, fitted inside its view. With no view to play it, a movie is over in a second.
class VideoPlayer : public Node {
public:
    struct Clip {
        std::string name;
        std::shared_ptr<const std::string> bytes;

        bool operator==(const Clip&) const = default;
    };

    /// The volume is from 0 to 1, and has nothing to do with the game's other sounds.
    void Play(Clip newClip, float newVolume);
    void Stop();
    /// It has no bytes while nothing plays.
    const Clip& GetClip() const { return clip; }
    float Volume() const { return volume; }

    /// For the view: the clip has ended, or cannot be played.
    void Finish();
    Event<> FinishedEvent;

    std::string_view Kind() const override { return "video"; }
    std::string Caption() const override { return clip.name; }

private:
    Clip clip;
    float volume = 1;
};

}  // namespace engine
