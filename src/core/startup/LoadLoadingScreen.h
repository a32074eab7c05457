#pragma once

#include "engine/Component.h"

namespace game {

/// The logo scene: shows the maker's mark for a moment, and picks the next scene.
class LoadLoadingScreen : public engine::Component {
public:
    static constexpr float LOGO_SECONDS = 3.5f;

    LoadLoadingScreen();

protected:
    void OnStart() override;
};

}  // namespace game
