#pragma once

#include "engine/Node.h"

namespace engine {

/// A picture that the rules choose. One that never changes belongs to the view alone.
class Image : public Node {
public:
    Image() = default;
    explicit Image(Sprite sprite) : sprite(std::move(sprite)) {}

    void SetSprite(Sprite newSprite) { set(sprite, std::move(newSprite)); }
    const Sprite& GetSprite() const { return sprite; }

    std::string_view Kind() const override { return "image"; }
    std::string Caption() const override { return sprite.name; }

private:
    Sprite sprite;
};

}  // namespace engine
