#include "core/moves/TownMoves.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

void TownMoves::CheckSoftReset() {}
void TownMoves::RequestFreeReset() {}
void TownMoves::RequestGoldReset() {}
void TownMoves::restartCityProgress() {}
void TownMoves::playOutro() {}

}  // namespace game
