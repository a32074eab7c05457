/*
 * Turns a town entry of the server into a button on the page and back again. The number, the place
 * and the tint live in the widget itself, so Entry() reads whatever dragging and tinting have made
 * of them.
 */
#include "map_editor/DraggableItem.h"

#include "engine/Json.h"
#include "engine/Log.h"

#include <cmath>

namespace editor {
namespace {

constexpr int LARGE_TOWN_EVERY = 6;
constexpr float LARGE_HAND_SCALE = 1.3f;

/// White, which is no tint, for black and for anything that is not a colour.
engine::Color readTint(const std::string& text) {
    try {
        // Both "ff0000" and "#ff0000" are accepted.
        const engine::Color tint = engine::Color::Parse(text.starts_with('#') ? text : "#" + text);
        return tint == engine::Color{0, 0, 0, 1} ? engine::Color() : tint;
    } catch (const std::invalid_argument&) {
        return {};
    }
}

std::string writeTint(engine::Color tint) {
    // Rounds to the nearest byte: a channel of 0.5 gives 127.5, then 128, written as 80.
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(tint.r), byte(tint.g), byte(tint.b));
}

}  // namespace

DraggableItem::DraggableItem(const engine::Json& entry) : cityId(engine::AsInt(entry.at("id"))) {
    Add<game::Label>("Id").SetText(std::to_string(cityId));
    SetOffset({static_cast<float>(engine::AsInt(entry.at("x"))), static_cast<float>(engine::AsInt(entry.at("y")))});
    SetColor(readTint(entry.value("tint", "")));
    updateSprite();
}

engine::Json DraggableItem::Entry() const {
    const engine::Vec2 place = GetPose().offset;
    // Numbers are written as text, and the casts drop fractions: 10.7 becomes "10".
    return {{"id", std::to_string(cityId)},
            {"x", std::to_string(static_cast<int>(place.x))},
            {"y", std::to_string(static_cast<int>(place.y))},
            {"tint", writeTint(GetColor().value())}};
}

void DraggableItem::FlipIcon() {
    tap = !tap;
    updateSprite();
}

void DraggableItem::updateSprite() {
    // Towns 6, 12, 18 and so on are large. Their hand is scaled up, and the scale goes back to 1
    // with the town's picture.
    const bool isLarge = cityId % LARGE_TOWN_EVERY == 0;
    SetSprite(tap ? "icons/hand" : isLarge ? "map/town-2" : "map/town-1");
    SetScale(tap && isLarge ? LARGE_HAND_SCALE : 1);
}

}  // namespace editor
