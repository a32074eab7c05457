/*
 * Joins the two pages of the upgrades window to the rest of the game. Purchases on either page
 * come back as this manager's own events, quick buys are bracketed by a flag, and a click on a
 * pioneer upgrade goes through a check before it becomes a purchase. Tab numbers index the array
 * of pages, so Cash and Investor must keep the order in which the constructor lists the pages.
 * Gold has no page.
 */
#include "economy/upgrades/UpgradesManager.h"

#include "core/MoneyHandler.h"
#include "economy/pioneers/PioneerSpending.h"
#include "economy/upgrades/UpgradesWindow.h"
#include "engine/Log.h"
#include "profile/help/HelpButtonHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/widgets/MenuButton.h"

namespace game {

// The window has to be declared, and so built, before the array of pages, which takes the
// addresses of its members.
UpgradesManager::UpgradesManager()
    : window(Add<UpgradesWindow>("Window")),
      openBtn(Add<MenuButton>("Open", "upgrades_title", "icons/upgrades", [this] { window.Show(); })),
      upgradeTypesManagers{&window.cashPage, &window.pioneersPage} {
    notificationGo = openBtn.badge;
    window.Add<HelpButtonHandler>("Help", HelpIds::Upgrades);
}

void UpgradesManager::OnCreate() {
    // A new game installs no record, and the badge goes by the rows.
    RecalculateArea();
    for (const Tabs tab : {Cash, Investor}) {
        upgradeTypesManagers[tab]->quickBuy.SetAction([this, tab] { QuickBuy(tab); });
    }
    window.cashPage.UpgradedBoughtEvent.Subscribe(
        *this, [this](const CashUpgrade& upgrade) { CashUpgradeBoughtEvent.Raise(upgrade); });
    // A pioneer purchase takes two steps: this event leads to onInvestorBuy, and only the page's
    // BuyUpgrade, called from there, leads on to the bought event below.
    window.pioneersPage.UpgradeBuyClickedEvent.Subscribe(*this, &UpgradesManager::onInvestorBuy);
    window.pioneersPage.UpgradedBoughtEvent.Subscribe(
        *this, [this](const InvestorUpgrade& upgrade) { InvestorUpgradeBoughtEvent.Raise(upgrade); });
    window.tabManager.ActiveTabChangedEvent.Subscribe(*this, [this] { activeTab().ResetGrid(); });
    window.ShowWindowEvent.Subscribe(*this, &UpgradesManager::onWindowShown);
}

void UpgradesManager::OnUpdate() {
    for (BaseUpgradesTabManager* tab : upgradeTypesManagers) tab->UpdateButtons();
    // Read after both pages have updated. One page wanting attention is enough.
    SetHasUnlocked(std::ranges::any_of(upgradeTypesManagers, &BaseUpgradesTabManager::RequiresAttention));
}

void UpgradesManager::RecalculateArea() {
    for (BaseUpgradesTabManager* tab : upgradeTypesManagers) tab->Reset();
}

void UpgradesManager::Reset(bool withGold) {
    // A reset with gold leaves both pages as they are.
    if (!withGold) RecalculateArea();
}

void UpgradesManager::QuickBuy(int tab) {
    // Gold is 2 and there are two pages, so it ends here with a log line. The accessors further
    // down use at(), which throws for it instead.
    if (!engine::HasIndex(upgradeTypesManagers, tab)) {
        engine::LogError("Not registered quick buy functions for tab {}", tab);
        return;
    }
    // This must be a copy. GetListBought returns the page's live list, and a reference would be
    // compared with itself and never differ.
    const std::vector<bool> boughtBefore = GetListBought(tab);
    quickBuying = true;
    try {
        if (tab == Cash) window.cashPage.BuyAllAvailable(MoneyHandler::Instance().Cash.Amount());
        if (tab == Investor) window.pioneersPage.BuyAllAvailable();
    } catch (...) {
        // Without this, an exception from a listener would leave IsQuickBuying true, and later
        // single purchases would look like part of a quick buy.
        quickBuying = false;
        throw;
    }
    // Cleared before QuickBoughtEvent, so its listeners already see the quick buy as over.
    quickBuying = false;
    if (GetListBought(tab) != boughtBefore) QuickBoughtEvent.Raise();
}

void UpgradesManager::LockQuickBuyButtons() {
    for (BaseUpgradesTabManager* tab : upgradeTypesManagers) tab->LockQuickBuyButtons();
}

void UpgradesManager::UnlockQuickBuyButtons() {
    for (BaseUpgradesTabManager* tab : upgradeTypesManagers) tab->UnlockQuickBuyButtons();
}

void UpgradesManager::SetBoughtUpgrades(int tab, const std::vector<int>& bought) {
    upgradeTypesManagers.at(tab)->SetBoughtUpgrades(bought);
}

const std::vector<bool>& UpgradesManager::GetListBought(int tab) const {
    return upgradeTypesManagers.at(tab)->ListBought();
}

CashUpgradesTabManager& UpgradesManager::GetCashUpgradesManager() const {
    return window.cashPage;
}

InvestorUpgradesTabManager& UpgradesManager::GetInvestorsUpgradesManager() const {
    return window.pioneersPage;
}

engine::Node* UpgradesManager::GetObjectToLookAt() {
    return window.cashPage.GetObjectToLookAt();
}

void UpgradesManager::onInvestorBuy(const InvestorUpgrade& upgrade, int position) {
    // Keeps the place in the list and not the reference to the upgrade, as the answer may come
    // after this call has returned.
    const auto confirm = [this, position] {
        PopUpManager::Instance().ClosePopUp();
        window.pioneersPage.BuyUpgrade(position);
    };
    CheckSafetyToSpendInvestors(upgrade.Cost, Guard(confirm));
}

void UpgradesManager::onWindowShown() {
    for (BaseUpgradesTabManager* tab : upgradeTypesManagers) tab->RefreshUpgrades();
    activeTab().DeactivateAttention();
    window.tabManager.ChangeTab(Cash, true);
    // Comes after the change of tab because it scrolls whichever page is active by then.
    activeTab().ResetGrid();
}

BaseUpgradesTabManager& UpgradesManager::activeTab() const {
    return *upgradeTypesManagers.at(window.tabManager.ActiveTab());
}

}  // namespace game
