/*
 * Runs two upgrade tabs, one paid in cash and one in pioneers, over a shared base. listBought,
 * indexed by place in the list in force, decides what is for sale; RefreshUpgrades maps what is
 * left onto the rows, and updateRows checks those rows against a budget. A purchase marks the
 * place, calls raiseBought and needs a RefreshUpgrades afterwards, or the row would go on showing
 * what was bought.
 */
#include "economy/upgrades/UpgradeTabs.h"

#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneerSpending.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Maths.h"

namespace game {
namespace {

// The list changes with UpgradeTypeIndex and CurrentArea, so a position has a meaning only for the
// pair it was taken under.
template <class Upgrade>
std::span<const Upgrade> listInForce(const UpgradeTypes<Upgrade>& table) {
    const GameProgressStatics& statics = GameProgressStatics::Instance();
    return table.List(statics.UpgradeTypeIndex, statics.CurrentArea);
}

engine::Sprite iconOf(bool improvesPioneers, int slot) {
    return improvesPioneers ? Economy::Data().businesses.pioneerIcon : BusinessesManager::Instance().SmallIconAt(slot);
}

}  // namespace

void BaseUpgradesTabManager::ResetUI() {
    listBought.assign(upgradeCount(), false);
    canBeBought = {};
    setAttention(false);
}

void BaseUpgradesTabManager::Reset() {
    LockQuickBuyButtons();
    listBought.assign(upgradeCount(), false);
    RefreshUpgrades();
}

void BaseUpgradesTabManager::SetBoughtUpgrades(const std::vector<int>& bought) {
    LockQuickBuyButtons();
    listBought.resize(upgradeCount());
    // The given list may be shorter or longer than the table, so both ends are checked. Each
    // bought entry is raised again, not just marked.
    for (int position = 0; position < std::ssize(bought) && position < std::ssize(listBought); ++position) {
        listBought[position] = bought[position] != 0;
        if (listBought[position]) raiseBought(position);
    }
    RefreshUpgrades();
}

void BaseUpgradesTabManager::RefreshUpgrades() {
    const int count = upgradeCount();
    // The position is carried from row to row, so the rows close up: with 0 and 2 bought, they
    // take 1, 3, 4 and so on. Rows left over are switched off, hence an inactive first row means
    // that nothing is for sale.
    int position = 0;
    for (BaseUpgradeHandler& row : rows) {
        while (position < count && !isForSale(position)) ++position;
        row.SetActive(position < count);
        if (position < count) fillRow(row, position++);
    }
    soldOutText.SetActive(!rows[0].IsActive());
}

bool BaseUpgradesTabManager::isForSale(int position) const {
    // HasIndex must come before the lookup, as listBought may be empty or short; the last check
    // covers a listBought longer than the table now in force.
    return engine::HasIndex(listBought, position) && !listBought[position] && position < upgradeCount();
}

// Neither checks nor refreshes, so that a batch can redraw once; callers check the price before
// and call RefreshUpgrades after.
void BaseUpgradesTabManager::buyUpgradeFast(int position) {
    listBought[position] = true;
    raiseBought(position);
}

bool BaseUpgradesTabManager::updateRows(double budget) {
    double total = 0;
    bool any = false;
    for (int index = 0; index < ROW_COUNT && rows[index].IsActive(); ++index) {
        BaseUpgradeHandler& row = rows[index];
        // CheckAvailability stands first because it also moves the buy button, which must happen
        // whether or not the price is wise.
        const bool canBuy = row.CheckAvailability(budget) && isWise(row.Cost());
        // Attention is raised only when a row turns from not buyable to buyable, so a row that
        // stays buyable does not raise it again at each update.
        if (!std::exchange(canBeBought[index], canBuy) && canBuy) setAttention(true);
        any = any || canBuy;

        const double withRow = total + row.Cost();
        if (quickBuy.IsInteractable() && withRow <= budget && isWise(withRow)) total = withRow;
    }
    if (!any) setAttention(false);
    quickBuy.UpdateCost(total);
    // Inactive rows keep their old canBeBought entry, so the first one counts only if some row was
    // buyable this time.
    return any && canBeBought[0];
}

void BaseUpgradesTabManager::setAttention(bool needed) {
    needsAttention = needed;
    if (notificationGo) notificationGo->SetActive(needed);
}

std::span<const CashUpgrade> CashUpgradesTabManager::Upgrades() const {
    return listInForce(Economy::Data().cashUpgrades);
}

void CashUpgradesTabManager::UpdateButtons() {
    if (!updateRows(MoneyHandler::Instance().Cash.Amount())) DeactivateAttention();
}

void CashUpgradesTabManager::BuyUpgrade(int position) {
    if (!isForSale(position) || !MoneyHandler::Instance().HasEnoughCash(Upgrades()[position].Cost)) return;
    buyUpgradeFast(position);
    RefreshUpgrades();
}

void CashUpgradesTabManager::BuyAllAvailable(double budget) {
    double spent = 0;
    for (int position = 0; position < upgradeCount(); ++position) {
        if (!isForSale(position)) continue;
        const double cost = Upgrades()[position].Cost;
        // Stops at the first price that does not fit: with a budget of 100 and prices of 30, 60
        // and 80, two are bought and 10 is left.
        if (cost > budget - spent) break;
        buyUpgradeFast(position);
        spent += cost;
    }
    RefreshUpgrades();
}

std::optional<int> CashUpgradesTabManager::GetNextUpgradeToBuy() const {
    for (int position = 0; position < upgradeCount(); ++position) {
        if (isForSale(position)) return position;
    }
    return std::nullopt;
}

engine::Sprite CashUpgradesTabManager::GetSprite(const CashUpgrade& upgrade) {
    return iconOf(upgrade.UType == UpgradeType::Investor_Effectiveness, upgrade.Index);
}

engine::Node* CashUpgradesTabManager::GetObjectToLookAt() const {
    for (BaseUpgradeHandler& row : rows) {
        if (row.IsActive() && row.IsAvailable()) return &row.UpgradeBtn;
    }
    return nullptr;
}

void CashUpgradesTabManager::fillRow(BaseUpgradeHandler& row, int position) const {
    const CashUpgrade& upgrade = Upgrades()[position];
    // The cast is unchecked, so the rows of this tab have to be CashUpgradeHandler.
    static_cast<CashUpgradeHandler&>(row).SetUpgrade(upgrade, GetSprite(upgrade), position);
}

std::span<const InvestorUpgrade> InvestorUpgradesTabManager::Upgrades() const {
    return listInForce(Economy::Data().pioneerUpgrades);
}

void InvestorUpgradesTabManager::UpdateButtons() {
    updateRows(PioneersManager::Instance().GetPioneersAvailable().Amount());
}

void InvestorUpgradesTabManager::BuyUpgrade(int position) {
    if (!canPay(position)) return;
    buyUpgradeFast(position);
    RefreshUpgrades();
}

void InvestorUpgradesTabManager::BuyAllAvailable() {
    for (int position = 0; position < upgradeCount(); ++position) {
        if (!isForSale(position)) continue;
        // No running total is kept: HasEnoughPioneers is asked afresh before each purchase, and
        // isWise judges each price by itself.
        if (!canPay(position) || !isWise(Upgrades()[position].Cost)) break;
        buyUpgradeFast(position);
    }
    RefreshUpgrades();
}

engine::Sprite InvestorUpgradesTabManager::GetSprite(const InvestorUpgrade& upgrade) {
    return iconOf(upgrade.IUType == InvestorUpgradeType::Investor_Effectiveness, upgrade.Business);
}

void InvestorUpgradesTabManager::fillRow(BaseUpgradeHandler& row, int position) const {
    const InvestorUpgrade& upgrade = Upgrades()[position];
    static_cast<InvestorsUpgradeHandler&>(row).SetUpgrade(upgrade, GetSprite(upgrade), position);
}

void InvestorUpgradesTabManager::onRowClicked(int position) {
    // A click only announces the choice. BuyUpgrade makes the purchase and asks canPay again, as
    // things may have changed in between.
    if (canPay(position)) UpgradeBuyClickedEvent.Raise(Upgrades()[position], position);
}

bool InvestorUpgradesTabManager::canPay(int position) const {
    return isForSale(position) && PioneersManager::Instance().HasEnoughPioneers(Upgrades()[position].Cost);
}

bool InvestorUpgradesTabManager::isWise(double amount) const {
    return IsSafeToSpend(amount);
}

}  // namespace game
