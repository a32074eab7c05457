#pragma once

#include "ui/widgets/TextButton.h"

namespace game {

/// A button of the town's bottom bar: a picture over a caption, and a badge.
class MenuButton : public TextButton {
public:
    MenuButton(std::string key, engine::Sprite icon, engine::Action action)
        : TextButton(std::move(key), std::move(action)) {
        SetSprite(std::move(icon));
        SetLayout("economy/BarButton");
    }

    engine::Node& badge = AddHidden("Badge");
};

}  // namespace game
