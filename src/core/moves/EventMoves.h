#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"

namespace game {

/// An event's reset and its move to the next milestone. The server confirms both, and neither
/// earns cards or plays a movie.
class EventMoves : public engine::Component, public engine::Singleton<EventMoves> {
public:
    /// The price of keeping the run when leaving that milestone.
    static constexpr int GetGoldCostOfReset(int milestone) { return 15000 + 1000 * milestone; }

    void CheckResetEvent(bool withGold);
    void CheckGoWestEvent(bool withGold);

private:
    /// Makes the reset once the server agrees, unless it has been overtaken meanwhile.
    std::function<void(const engine::Json&)> onceAllowed(bool withGold, bool goWest);
};

}  // namespace game
