/*
 * Hands out growing sums of cash and refreshes the claimable pioneers after each, until a reset is
 * possible.
 */
#include "ui/widgets/MagicCashButtonHandler.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneersManager.h"

namespace game {

void MagicCashButtonHandler::GrantMagicCash() {
    constexpr int MOST_DOUBLINGS = 10'001;
    MoneyHandler& money = MoneyHandler::Instance();
    PioneersManager& pioneers = PioneersManager::Instance();
    // The 1 keeps the doubling going from no cash: the sums are then 2, 4, 8.
    double grant = money.Cash.Amount() + 1;
    for (int round = 0; round < MOST_DOUBLINGS && !pioneers.CanReset(); ++round) {
        grant *= 2;
        money.AddCash(grant);
        GameManager::Instance().IsDefaultMode() ? pioneers.UpdateClaimPioneers() : pioneers.UpdateClaimPioneersEvent();
    }
}

}  // namespace game
