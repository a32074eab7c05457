#pragma once

#include "engine/Component.h"

namespace game {

/// An event's reset and its move to the next milestone. The server confirms both, and neither
/// earns cards or plays a movie.
class EventMoves : public engine::Component, public engine::Singleton<EventMoves> {
public:
    /// The price of keeping the run when leaving that milestone.
    static constexpr int GetGoldCostOfReset(int milestone) { return 15000 + 1000 * milestone; }

    void CheckResetEvent(bool withGold);
    void CheckGoWestEvent(bool withGold);
};

}  // namespace game
