/*
 * Each function asks the running App anew for its network, sound or desktop service, and keeps no
 * copy.
 */
#include "engine/App.h"
#include "engine/io/Audio.h"
#include "engine/io/Http.h"
#include "engine/io/Shell.h"

namespace engine {

Http& Network() {
    return App::Current().Outside().http;
}

std::unique_ptr<Playback> PlayClips(const std::vector<AudioLayer>& layers, bool loop) {
    Audio* audio = App::Current().Outside().audio;
    // An App may have no audio, so callers must expect null.
    return audio ? audio->Play(layers, loop) : nullptr;
}

Shell& Desktop() {
    return App::Current().Outside().shell;
}

}  // namespace engine
