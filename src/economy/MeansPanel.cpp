/*
 * Rewrites both amounts in every update, so they follow spending and earning without listening for
 * any event.
 */
#include "economy/MeansPanel.h"

#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneersManager.h"

namespace game {

void MeansPanel::OnUpdate() {
    cashText.SetText("$ " + MoneyHandler::Instance().Cash.ToStringMinimal("n2", false, 2));
    pioneersText.SetText(PioneersManager::Instance().GetPioneersAvailable().ToStringMinimal());
}

}  // namespace game
