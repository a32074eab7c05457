#pragma once

#include "core/ManagerBase.h"
#include "economy/upgrades/Upgrades.h"
#include "ui/tutorial/TutorialHooks.h"

#include <array>

namespace game {

class BaseUpgradesTabManager;
class CashUpgradesTabManager;
class InvestorUpgradesTabManager;
class MenuButton;
class UpgradesWindow;

/// Runs the upgrades window and tells of every purchase made in it. It neither takes the price nor
/// applies the effect: the ledger and the controller do, on hearing its events.
class UpgradesManager : public ManagerNotificationBase,
                        public ITutorialGetLookAtObject,
                        public engine::Singleton<UpgradesManager> {
public:
    enum Tabs { Cash, Investor, Gold };

    UpgradesManager();

    void RecalculateArea() override;
    void Reset(bool withGold) override;

    void QuickBuy(int tab);
    /// True while a quick buy raises its events, so that listeners can save once, on QuickBoughtEvent.
    bool IsQuickBuying() const { return quickBuying; }
    void LockQuickBuyButtons();
    void UnlockQuickBuyButtons();

    /// Installs a saved tab, and raises the event of every upgrade that was bought.
    void SetBoughtUpgrades(int tab, const std::vector<int>& bought);
    const std::vector<bool>& GetListBought(int tab) const;

    CashUpgradesTabManager& GetCashUpgradesManager() const;
    InvestorUpgradesTabManager& GetInvestorsUpgradesManager() const;
    /// The button that the tutorial points at, if anything can be bought.
    engine::Node* GetObjectToLookAt() override;

    engine::Event<const CashUpgrade&> CashUpgradeBoughtEvent;
    engine::Event<const InvestorUpgrade&> InvestorUpgradeBoughtEvent;
    /// Follows a quick buy that bought something.
    engine::Event<> QuickBoughtEvent;

    UpgradesWindow& window;
    MenuButton& openBtn;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void onInvestorBuy(const InvestorUpgrade& upgrade, int position);
    void onWindowShown();
    BaseUpgradesTabManager& activeTab() const;

    std::array<BaseUpgradesTabManager*, 2> upgradeTypesManagers;
    bool quickBuying = false;
};

}  // namespace game
