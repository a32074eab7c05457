#include "core/saving/RecordInstaller.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

bool RecordInstaller::loadState(ProgressDataHandler, bool) {
    return false;
}
bool RecordInstaller::updateProgress() {
    return false;
}
void RecordInstaller::initialiseGameState() {}
void RecordInstaller::handleForceLoad(ProgressDataHandler, bool) {}

}  // namespace game
