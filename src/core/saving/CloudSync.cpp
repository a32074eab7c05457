#include "core/saving/CloudSync.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

void CloudSync::requestLogIn(engine::Action, bool) {}
void CloudSync::saveToCloud(bool) {}
void CloudSync::LoadFromCloud() {}
void CloudSync::CheckUserLastSave() {}
void CloudSync::onUpdateGame() {}
void CloudSync::ShowUpdateGameWindow() {}
void CloudSync::ShowIdleOverlay() {}
void CloudSync::HideIdleOverlay() {}

}  // namespace game
