/*
 * Gives each key at most one waiting change per frame. The release after a consumed press leaves
 * the queue like any other but is not reported.
 */
#include "engine/Input.h"

namespace engine {

void Input::Consume(Key key) {
    state(key).change = Change::None;
    state(key).consumed = true;
}

void Input::BeginFrame() {
    for (KeyState& key : keys) {
        key.change = Change::None;
        if (key.waiting.empty()) continue;
        const Change next = key.waiting.front();
        key.waiting.pop_front();
        const bool wasConsumed = std::exchange(key.consumed, false);
        if (next == Change::Down || !wasConsumed) key.change = next;
    }
}

}  // namespace engine
