#include "ui/audio/PurchasesSfxController.h"

#include "core/MoneyHandler.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "store/IAPManager.h"
#include "ui/audio/Sounds.h"

namespace game {

template <class... Arguments>
void PurchasesSfxController::playOn(engine::Event<Arguments...>& bought, const char* effect) {
    bought.Subscribe(*this, [effect](Arguments...) {
        // Installing a record buys everything over again, and must do so quietly. A quick buy rings once.
        if (MoneyHandler::Instance().CanSpend && !UpgradesManager::Instance().IsQuickBuying()) PlaySound(effect);
    });
}

void PurchasesSfxController::OnCreate() {
    playOn(UpgradesManager::Instance().CashUpgradeBoughtEvent, "purchase");
    playOn(UpgradesManager::Instance().InvestorUpgradeBoughtEvent, "purchase");
    playOn(UpgradesManager::Instance().QuickBoughtEvent, "purchase");
    playOn(OutlawsManager::Instance().BoughtOutlawEvent, "hire");
    playOn(IAPManager::Instance().BoughtSomething, "purchase");
}

}  // namespace game
