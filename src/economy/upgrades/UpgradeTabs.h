#pragma once

#include "economy/upgrades/UpgradeRows.h"

#include <span>

namespace game {

/// A page of the upgrades window. It keeps which of its list's upgrades are bought, and shows the
/// first few that are not.
class BaseUpgradesTabManager : public engine::Component {
public:
    static constexpr int ROW_COUNT = 12;

    /// Forgets what was bought and what was new, and leaves the rows as they are.
    void ResetUI();
    /// Starts the current area's list with nothing bought, and quick buy off.
    void Reset();
    /// Installs saved flags, and raises the event of every upgrade that was bought.
    void SetBoughtUpgrades(const std::vector<int>& bought);
    void RefreshUpgrades();
    void ResetGrid() { rows.ScrollTo(0); }
    virtual void UpdateButtons() = 0;

    void LockQuickBuyButtons() { quickBuy.Interactable(false); }
    void UnlockQuickBuyButtons() { quickBuy.Interactable(true); }
    /// Something has become affordable since the player last looked.
    bool RequiresAttention() const { return needsAttention; }
    void DeactivateAttention() { setAttention(false); }

    const std::vector<bool>& ListBought() const { return listBought; }

    QuickBuyHandler& quickBuy = Add<QuickBuyHandler>("QuickBuy");
    /// The badge on the tab's button, if it has one.
    engine::Handle<engine::Node> notificationGo;

protected:
    void OnEnable() override { DeactivateAttention(); }

    template <class Row>
    void addRows() {
        for (int index = 0; index < ROW_COUNT; ++index) {
            Row& row = rows.Append<Row>();
            row.SetActive(false);
            row.UpgradeBtn.SetAction([this, &row] { onRowClicked(row.UpgradeIndex()); });
        }
    }

    /// Whether the list has such an upgrade, and it is not bought yet.
    bool isForSale(int position) const;
    void buyUpgradeFast(int position);
    /// Brings the rows, the quick buy's total and the attention mark in step with the budget.
    /// Says whether the first row can be bought.
    bool updateRows(double budget);

    virtual int upgradeCount() const = 0;
    virtual void fillRow(BaseUpgradeHandler& row, int position) const = 0;
    virtual void raiseBought(int position) const = 0;
    virtual void onRowClicked(int position) = 0;
    /// Whether an affordable amount is also one to recommend spending.
    virtual bool isWise(double /*amount*/) const { return true; }

    engine::ScrollList<BaseUpgradeHandler>& rows = Add<engine::ScrollList<BaseUpgradeHandler>>("Rows");

private:
    void setAttention(bool needed);

    Label& soldOutText = AddHidden<Label>("SoldOut", "upgrades_soldout");
    std::vector<bool> listBought;
    std::array<bool, ROW_COUNT> canBeBought{};
    bool needsAttention = false;
};

class CashUpgradesTabManager : public BaseUpgradesTabManager {
public:
    CashUpgradesTabManager() { addRows<CashUpgradeHandler>(); }

    void UpdateButtons() override;
    /// Does nothing when the cash is short.
    void BuyUpgrade(int position);
    /// Buys in list order, up to the first upgrade that the budget does not cover.
    void BuyAllAvailable(double budget);

    std::span<const CashUpgrade> Upgrades() const;
    /// The place of the first upgrade not bought.
    std::optional<int> GetNextUpgradeToBuy() const;
    static engine::Sprite GetSprite(const CashUpgrade& upgrade);
    engine::Node* GetObjectToLookAt() const;

    engine::Event<const CashUpgrade&> UpgradedBoughtEvent;

private:
    int upgradeCount() const override { return static_cast<int>(Upgrades().size()); }
    void fillRow(BaseUpgradeHandler& row, int position) const override;
    void raiseBought(int position) const override { UpgradedBoughtEvent.Raise(Upgrades()[position]); }
    void onRowClicked(int position) override { BuyUpgrade(position); }
};

class InvestorUpgradesTabManager : public BaseUpgradesTabManager {
public:
    InvestorUpgradesTabManager() { addRows<InvestorsUpgradeHandler>(); }

    void UpdateButtons() override;
    /// For a purchase that has been agreed to. Does nothing if the pioneers have gone since.
    void BuyUpgrade(int position);
    /// Buys in list order, up to the first upgrade that would need the player's say-so.
    void BuyAllAvailable();

    std::span<const InvestorUpgrade> Upgrades() const;
    static engine::Sprite GetSprite(const InvestorUpgrade& upgrade);

    engine::Event<const InvestorUpgrade&> UpgradedBoughtEvent;
    /// With the upgrade's place in the list.
    engine::Event<const InvestorUpgrade&, int> UpgradeBuyClickedEvent;

private:
    int upgradeCount() const override { return static_cast<int>(Upgrades().size()); }
    void fillRow(BaseUpgradeHandler& row, int position) const override;
    void raiseBought(int position) const override { UpgradedBoughtEvent.Raise(Upgrades()[position]); }
    void onRowClicked(int position) override;
    bool isWise(double amount) const override;
    bool canPay(int position) const;
};

}  // namespace game
