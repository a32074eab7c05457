#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using Action = std::function<void()>;

/// In screen units: the screen is 540 wide, x runs to the right and y down.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

/// Each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument on anything else.
    static Color Parse(std::string_view text);
    bool operator==(const Color&) const = default;
};

/// A picture: one that ships with the game, named like "icons/gold", or the bytes of one that came
/// in a bundle or a download. The default is no picture.
struct Sprite {
    Sprite() = default;
    Sprite(const char* name) : name(name) {}
    Sprite(std::string name, std::shared_ptr<const std::string> bytes = nullptr)
        : name(std::move(name)), bytes(std::move(bytes)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;

    std::string name;
    std::shared_ptr<const std::string> bytes;
};

}  // namespace engine
