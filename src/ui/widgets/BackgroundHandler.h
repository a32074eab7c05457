#pragma once

#include "engine/Widgets.h"

namespace game {

/// The landscape behind the town. The first area's ships with the game, and the others come with the map.
class BackgroundHandler : public engine::Component, public engine::Singleton<BackgroundHandler> {
public:
    BackgroundHandler() { SetLayout("ui/Background"); }

    /// Shows that area's picture now, or as soon as the map has arrived.
    void ChangeEra(int newEra);
    /// In the main game only. Where the map lacks the picture, the last one stays.
    void loadBackground();
    /// For an event's own picture, which lasts until the next loadBackground.
    void changeBackground(engine::Sprite sprite) { image.SetSprite(std::move(sprite)); }

private:
    engine::Image& image = Add<engine::Image>("Picture", "backgrounds/era-0");
    engine::Sprite lastActiveSprite = image.GetSprite();
    int eraIndex = 0;
};

}  // namespace game
