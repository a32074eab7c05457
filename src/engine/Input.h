#pragma once

#include "engine/Event.h"
#include "engine/Instances.h"

#include <array>
#include <deque>

namespace engine {

enum class Key { Back, Return };

/// The keys as this frame sees them, and the pointer wherever it presses. A key's press and its
/// release never fall in one frame.
class Input : public Service<Input> {
public:
    bool WentDown(Key key) const { return state(key).change == Change::Down; }
    bool WentUp(Key key) const { return state(key).change == Change::Up; }
    /// The press has been dealt with: nobody else sees it, and its release is to do nothing more.
    void Consume(Key key);

    /// In screen units. These are raised before any button under the pointer hears of it.
    Event<Vec2> PointerDownEvent;
    Event<Vec2> PointerUpEvent;
    Event<Vec2> PointerMoveEvent;

    void Press(Key key) { state(key).waiting.push_back(Change::Down); }
    void Release(Key key) { state(key).waiting.push_back(Change::Up); }
    void BeginFrame();

private:
    enum class Change { None, Down, Up };
    struct KeyState {
        std::deque<Change> waiting;
        Change change = Change::None;
        bool consumed = false;
    };

    KeyState& state(Key key) { return keys[static_cast<std::size_t>(key)]; }
    const KeyState& state(Key key) const { return keys[static_cast<std::size_t>(key)]; }

    std::array<KeyState, 2> keys;
};

}  // namespace engine
