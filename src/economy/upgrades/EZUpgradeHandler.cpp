/*
 * Works out at each update which cash upgrade comes next, and dresses one button with its icon,
 * gain and affordability. The cash tab picks the upgrade and carries out the purchase, so no
 * choice is kept here between updates.
 */
#include "economy/upgrades/EZUpgradeHandler.h"

#include "core/MoneyHandler.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr float UNAFFORDABLE_ALPHA = 0.8f;

CashUpgradesTabManager& cashTab() {
    return UpgradesManager::Instance().GetCashUpgradesManager();
}

}  // namespace

void EZUpgradeHandler::ShowHide(bool /*show*/) {
    SetActive(false);
}

void EZUpgradeHandler::BuyClicked() {
    // The next upgrade is looked up again at the click, and BuyUpgrade checks the cash itself, so
    // the click does not depend on what the button last showed.
    if (const auto next = cashTab().GetNextUpgradeToBuy()) cashTab().BuyUpgrade(*next);
}

void EZUpgradeHandler::OnUpdate() {
    if (const auto next = cashTab().GetNextUpgradeToBuy()) {
        offer(cashTab().Upgrades()[*next]);
    } else {
        ShowHide(false);
    }
}

void EZUpgradeHandler::offer(const CashUpgrade& upgrade) {
    const bool affordable = MoneyHandler::Instance().Cash.Amount() >= upgrade.Cost;
    button.SetInteractable(affordable);
    button.SetAlpha(affordable ? 1 : UNAFFORDABLE_ALPHA);
    icon.SetSprite(CashUpgradesTabManager::GetSprite(upgrade));

    const std::string value = engine::FormatNumber(upgrade.Value);
    switch (upgrade.UType) {
        case UpgradeType::Profit_Increase: return gainText.SetText("X " + value);
        case UpgradeType::Time_Reduce:
            // A time factor is shown as a speed, rounded up: 0.5 gives X 2, and 0.3 gives 3.33 and
            // so X 4.
            return gainText.SetText("X " + engine::FormatNumber(std::ceil(1 / upgrade.Value)));
        case UpgradeType::Levels_Increase: return gainText.SetText("+ " + value);
        case UpgradeType::Investor_Effectiveness: return gainText.SetText("+" + value + "%");
        case UpgradeType::Nothing: return engine::LogInfo("Nothing?");
    }
    // Reached only by a value outside the cases above, since each of them returns.
    engine::LogError("Uknown cash upgrade type: {}", static_cast<int>(upgrade.UType));
}

}  // namespace game
