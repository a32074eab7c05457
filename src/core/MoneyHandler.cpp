/*
 * Keeps the cash and the profit totals by listening to the economy's managers. A collection goes
 * through AddCash, which raises the cash and five profit figures together; a purchase goes through
 * removeCash, which lowers Cash alone, so spending never reduces a profit. Prices set in investors
 * are passed to PioneersManager instead. Each update sends the current cash to the cash machine as
 * text.
 */
#include "core/MoneyHandler.h"

#include "core/GameManager.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/io/Settings.h"
#include "ui/widgets/CashMachine.h"
#include "ui/widgets/CursorHandler.h"

namespace game {

using engine::Finite;

namespace {

// EZ_Upgrader changes nothing here because Relays answers its purchase. Quick_Buy ignores the
// slot, as its buttons belong to no single business.
void setEmployed(const OutlawHandler& outlaw, bool hired) {
    using Role = OutlawHandler::ManagerRole;
    BusinessesManager& businesses = BusinessesManager::Instance();
    UpgradesManager& upgrades = UpgradesManager::Instance();
    const int slot = outlaw.ReferencedMiner;
    switch (outlaw.Role) {
        case Role::Manager: return hired ? businesses.ManagerUnlocked(slot) : businesses.ManagerFired(slot);
        case Role::Accountant: return hired ? businesses.AccountantUnlocked(slot) : businesses.AccountantFired(slot);
        case Role::Discount: return hired ? businesses.DiscountUnlocked(slot) : businesses.DiscountFired(slot);
        case Role::Quick_Buy: return hired ? upgrades.UnlockQuickBuyButtons() : upgrades.LockQuickBuyButtons();
        case Role::EZ_Upgrader: return;
    }
}

}  // namespace

void MoneyHandler::OnCreate() {
    BusinessesManager& businesses = BusinessesManager::Instance();
    businesses.LevelUpPreEvent.Subscribe(*this, [this](BusinessHandler&, double price) { removeCash(price); });
    businesses.CollectedEvent.Subscribe(*this, [this](BusinessHandler&, double amount) { AddCash(amount); });

    UpgradesManager& upgrades = UpgradesManager::Instance();
    upgrades.CashUpgradeBoughtEvent.Subscribe(*this, [this](const CashUpgrade& upgrade) { removeCash(upgrade.Cost); });
    upgrades.InvestorUpgradeBoughtEvent.Subscribe(
        *this, [](const InvestorUpgrade& upgrade) { PioneersManager::Instance().SacrificePioneers(upgrade.Cost); });

    OutlawsManager& outlaws = OutlawsManager::Instance();
    outlaws.BoughtOutlawEvent.Subscribe(*this, &MoneyHandler::onBoughtOutlaw);
    outlaws.FiredOutlawEvent.Subscribe(*this, [](const OutlawHandler& outlaw) { setEmployed(outlaw, false); });
}

void MoneyHandler::OnUpdate() {
    // In an event the cents are cut and not rounded: the wheels drop the decimals that they have no room for.
    const std::string text = Cash.ToStringMinimal(GameManager::Instance().IsDefaultMode() ? "N2" : "N6", false, 2);
    // A text that the machine refuses is logged, and the update goes on instead of passing the
    // exception to its caller.
    try {
        CashMachine::Instance().SetAmount(text);
    } catch (const std::invalid_argument& error) {
        engine::LogError("Error {} at version {} with input value {}", error.what(), engine::Setting("version"), text);
    }
}

void MoneyHandler::onBoughtOutlaw(const OutlawHandler& outlaw) {
    switch (outlaw.TypeOfCost) {
        case CostType::Cash: removeCash(outlaw.Cost); break;
        case CostType::Investors: PioneersManager::Instance().SacrificePioneers(outlaw.Cost); break;
        case CostType::Gold: engine::LogError("Uknown cost type: Gold"); break;
    }
    // Runs even while CanSpend is false and removeCash takes nothing, so a replayed purchase still
    // puts the outlaw to work.
    setEmployed(outlaw, true);
}

// Every sum passes through Finite, because adding to a huge double can give infinity. With Cash at
// 100 and CityProfits at 400, adding 50 leaves 150 and 450.
void MoneyHandler::AddCash(double addAmount) {
    SetCash(Cash.Amount() + addAmount);
    SessionProfits.SetAmount(Finite(SessionProfits.Amount() + addAmount));
    SetCityProfits(CityProfits + addAmount);
    SetAreaProfits(AreaProfits + addAmount);
    SetLifeTimeEarnings(LifetimeProfits.Amount() + addAmount);
    SetPioneersLimitedAreaProfits(PioneersLimitedAreaProfits + addAmount);
}

// Only whole units are taken: a price of 12.9 costs 12. While CanSpend is false there is neither a
// charge nor a particle.
void MoneyHandler::removeCash(double removeAmount) {
    if (!CanSpend) return;
    Cash.RemoveAmount(std::trunc(removeAmount));
    CursorHandler::Instance().SpawnBuyParticle();
}

void MoneyHandler::SetCash(double newAmount) {
    Cash.SetAmount(Finite(newAmount));
}

void MoneyHandler::SetCityProfits(double newAmount) {
    CityProfits = Finite(newAmount);
}

void MoneyHandler::SetAreaProfits(double newAmount) {
    AreaProfits = Finite(newAmount);
}

void MoneyHandler::SetPioneersLimitedAreaProfits(double newAmount) {
    PioneersLimitedAreaProfits = Finite(newAmount);
}

void MoneyHandler::SetLifeTimeEarnings(double newAmount) {
    LifetimeProfits.SetAmount(Finite(newAmount));
}

// Neither reset below calls this, so whoever wants the area's totals cleared must do it
// separately.
void MoneyHandler::ResetAreaProfits() {
    AreaProfits = 0;
    PioneersLimitedAreaProfits = 0;
}

void MoneyHandler::SoftReset(bool withGold) {
    if (!withGold) Cash = {};
}

// Gold saves the cash but not CityProfits, which starts again from 0 either way. The session and
// lifetime totals outlast both resets.
void MoneyHandler::Reset(bool withGold) {
    SoftReset(withGold);
    CityProfits = 0;
}

}  // namespace game
