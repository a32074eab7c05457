#pragma once

#include "engine/widgets/VideoPlayer.h"
#include "ui/text/Label.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The ride to the next town or, in the last one, the outro. A tap anywhere skips it.
class ResetMovie : public ObjectWindowHandler {
public:
    ResetMovie();

    /// `afterwards` runs however the movie ends.
    void playResetMovie(int town, engine::Action afterwards);

private:
    void hideMovie();

    engine::VideoPlayer& videoPlayer = Add<engine::VideoPlayer>("Video");
    engine::Action onEnded;
};

}  // namespace game
