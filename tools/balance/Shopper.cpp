#include "balance/Shopper.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/businesses/BusinessRow.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/outlaws/OutlawsWindow.h"
#include "economy/pioneers/PioneerSpending.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "economy/upgrades/UpgradesManager.h"
#include "script/Playground.h"
#include "ui/widgets/MenuButton.h"

namespace balance {
namespace {

using namespace game;
using Role = OutlawHandler::ManagerRole;

constexpr double SECONDS_PER_PRESS = 1.0 / 3;
/// What costs no more than this share of the cash is bought without a thought.
constexpr double SMALL_CHANGE = 0.03;
/// With cash for this many levels of the dearest row, there is no need to choose.
constexpr int FLUSH_LEVELS = 25;
/// Until the first row has this many, levels are bought singly.
constexpr int SINGLE_LEVELS = 30;
/// Cheaper levels make up for a longer cycle only once the large level bonuses are in reach.
constexpr int LEVELS_FOR_SLOW_OUTLAWS = 400;
// As their posters say.
constexpr double ACCOUNTANT_SLOWS = 10;
constexpr double DISCOUNT_SLOWS = 33;

double cash() {
    return MoneyHandler::Instance().Cash.Amount();
}

auto rows() {
    return BusinessesManager::Instance().ActiveRows();
}

/// Whether the game would take the pioneers without asking twice.
bool canSpare(double pioneers) {
    return PioneersManager::Instance().HasEnoughPioneers(pioneers) && IsSafeToSpend(pioneers) &&
           (GameManager::Instance().IsDefaultMode() || IsSafeToSpendEvent(pioneers));
}

bool isHired(const OutlawHandler& outlaw) {
    return OutlawsManager::Instance().ListBought()[outlaw.managerIndex];
}

/// The price of the cheapest new business, manager or upgrade.
double nextBigPurchase() {
    double price = std::numeric_limits<double>::infinity();
    const CashUpgradesTabManager& upgrades = UpgradesManager::Instance().GetCashUpgradesManager();
    if (const auto next = upgrades.GetNextUpgradeToBuy()) price = upgrades.Upgrades()[*next].Cost;
    for (const BusinessHandler& row : rows()) {
        if (!row.Unlocked()) {
            price = std::min(price, row.Cost().Amount());
        } else if (!row.Autopilot()) {
            price = std::min(price, OutlawsManager::Instance().Managers()[row.Slot()]->Cost);
        }
    }
    return price;
}

/// Of the row's next purchase, which is credited with its share of the bonus that it leads to.
double gainForPrice(const BusinessHandler& row) {
    if (!row.Unlocked()) return 0;
    const double levels = row.LevelsEarnedBySet();
    double gain = levels / row.TotalLevels();
    if (const auto bonus = row.GetBusinessLevelBonusInfo().LevelBonus) {
        const double factor = std::max(bonus->Multiplier, 1 / bonus->Multiplier);
        gain += (factor - 1) * std::pow(std::min(levels / (bonus->Level - row.TotalLevels()), 1.0), 2);
    }
    return gain * row.ProfitPerSec() / row.Cost().Amount();
}

}  // namespace

void Shopper::Shop(double patience, double longestCycle) {
    hireOutlaws(longestCycle);
    buyPioneerUpgrades();
    buyCashUpgrades();
    openRows();
    isFlush() ? buyAllLevels() : buyBestLevels(patience);
    StartIdleRows();
}

void Shopper::StartIdleRows() {
    for (BusinessHandler& row : rows()) {
        if (row.Unlocked() && !row.IsWorking()) press(row.Display().tapBtn);
    }
}

void Shopper::press(engine::Control& control) {
    // A button learns of one frame's earnings in the next.
    if (!control.CanBeUsed()) play.Skip(0);
    if (!control.CanBeUsed()) throw script::Failure(control.Path() + " cannot be pressed");
    control.Click();
    moment();
}

void Shopper::moment() {
    play.Skip(SECONDS_PER_PRESS);
}

// Stepping through the sets is not timed: a person would settle on one, and choose less well.
void Shopper::choose(LevelUpSet set) {
    LevelUpSetsHandler& button = LevelUpSetsHandler::Instance();
    if (button.Set() == set) return;
    button.SetSet(set);
    play.Skip(0);
}

void Shopper::hireOutlaws(double longestCycle) {
    OutlawsManager& outlaws = OutlawsManager::Instance();
    for (OutlawHandler* outlaw : outlaws.Managers()) {
        if (!outlaw || isHired(*outlaw) || !wants(*outlaw, longestCycle)) continue;
        if (!outlaws.window.IsVisible()) press(outlaws.openBtn);
        press(outlaw->posterBtn);
    }
    if (outlaws.window.IsVisible()) press(outlaws.window.closeBtn);
}

bool Shopper::wants(const OutlawHandler& outlaw, double longestCycle) const {
    const BusinessHandler& row = BusinessesManager::Instance().Row(outlaw.ReferencedMiner);
    const auto isWorthWaitingFor = [&](Luxury kind, double slows) {
        return doesWithout != kind && row.TotalLevels() >= LEVELS_FOR_SLOW_OUTLAWS &&
               row.TimeToCollect() * slows <= longestCycle && canSpare(outlaw.Cost);
    };
    switch (outlaw.Role) {
        case Role::Manager: return row.Unlocked() && outlaw.Cost <= cash();
        case Role::Accountant: return isWorthWaitingFor(Luxury::Accountants, ACCOUNTANT_SLOWS);
        case Role::Discount: return isWorthWaitingFor(Luxury::Discounts, DISCOUNT_SLOWS);
        default: return canSpare(outlaw.Cost);
    }
}

void Shopper::buyPioneerUpgrades() {
    const InvestorUpgradesTabManager& tab = UpgradesManager::Instance().GetInvestorsUpgradesManager();
    if (doesWithout == Luxury::PioneerUpgrades || !tab.quickBuy.IsInteractable()) return;
    const std::size_t next = std::ranges::find(tab.ListBought(), false) - tab.ListBought().begin();
    if (next >= tab.Upgrades().size() || !canSpare(tab.Upgrades()[next].Cost)) return;
    UpgradesManager::Instance().QuickBuy(UpgradesManager::Investor);
    moment();
}

void Shopper::buyCashUpgrades() {
    CashUpgradesTabManager& tab = UpgradesManager::Instance().GetCashUpgradesManager();
    while (const auto next = tab.GetNextUpgradeToBuy()) {
        if (tab.Upgrades()[*next].Cost > cash()) return;
        tab.quickBuy.IsInteractable() ? UpgradesManager::Instance().QuickBuy(UpgradesManager::Cash)
                                      : tab.BuyUpgrade(*next);
        moment();
    }
}

void Shopper::openRows() {
    for (BusinessHandler& row : rows()) {
        if (row.Unlocked()) continue;
        choose(LevelUpSet::one);
        if (row.Cost().Amount() <= cash()) press(row.Display().unlockBtn);
    }
}

bool Shopper::isFlush() {
    const BusinessHandler& dearest = rows().back();
    if (!dearest.Unlocked()) return false;
    choose(LevelUpSet::max);
    return dearest.LevelsEarnedBySet() >= FLUSH_LEVELS;
}

void Shopper::buyAllLevels() {
    for (BusinessHandler& row : rows() | std::views::reverse) {
        if (row.Cost().Amount() <= cash()) press(row.Display().levelUpBtn);
    }
}

void Shopper::buyBestLevels(double patience) {
    choose(rows().front().TotalLevels() < SINGLE_LEVELS ? LevelUpSet::one : LevelUpSet::ten);
    // Cash comes in while the bot shops, and it must not stay at the counter for ever.
    double budget = cash();
    const double income = BusinessesManager::Instance().GetProfitAmountForDuration(false, patience);
    const auto buy = [&](BusinessHandler& row) {
        budget -= row.Cost().Amount();
        press(row.Display().levelUpBtn);
    };
    for (BusinessHandler& row : rows()) {
        while (row.Unlocked() && row.Cost().Amount() <= SMALL_CHANGE * budget) buy(row);
    }
    while (nextBigPurchase() > budget + income) {
        BusinessHandler& best = *std::ranges::max_element(rows(), {}, gainForPrice);
        if (best.Cost().Amount() > budget) return;
        buy(best);
    }
}

}  // namespace balance
