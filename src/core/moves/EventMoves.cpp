#include "core/moves/EventMoves.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

void EventMoves::CheckResetEvent(bool) {}
void EventMoves::CheckGoWestEvent(bool) {}

}  // namespace game
