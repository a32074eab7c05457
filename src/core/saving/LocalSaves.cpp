#include "core/saving/LocalSaves.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

void LocalSaves::saveCurrentState() {}
void LocalSaves::saveLastReset() {}

}  // namespace game
