#pragma once

#include "economy/upgrades/Upgrades.h"
#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A row of the upgrades window: a name, an effect, a price, and a buy button that slides out of
/// sight while the price cannot be paid. Its tab gives it a new upgrade whenever the rows close up.
class BaseUpgradeHandler : public engine::Component {
public:
    /// Makes the buy button follow the budget, and says whether it is enough.
    bool CheckAvailability(double budget);
    bool IsAvailable() const { return isAvailable; }
    double Cost() const { return cost; }
    /// The upgrade's place in its list.
    int UpgradeIndex() const { return upgradeIndex; }

    TextButton& UpgradeBtn = Add<TextButton>("Buy", "upgrades_buy");

protected:
    void OnCreate() override;

    void show(const ItemUpgrade& upgrade, double price, engine::Sprite sprite, int position);
    virtual std::string description() const = 0;
    virtual std::string costText() const = 0;

    Label& CostText = Add<Label>("Cost");

private:
    void updateText();
    void changeBuyAvailability();

    engine::Node& UpgradeBtnShadow = Add("Shadow");
    engine::Image& IconImg = Add<engine::Image>("Icon");
    Label& NameText = Add<Label>("Name");
    Label& DescriptionText = Add<Label>("Description");

    ItemUpgrade item;
    double cost = 0;
    int upgradeIndex = -1;
    bool isAvailable = false;
};

class CashUpgradeHandler : public BaseUpgradeHandler {
public:
    void SetUpgrade(const CashUpgrade& upgrade, engine::Sprite sprite, int position);

private:
    std::string description() const override;
    std::string costText() const override;

    CashUpgrade upgradeRef;
};

class InvestorsUpgradeHandler : public BaseUpgradeHandler {
public:
    InvestorsUpgradeHandler() { CostText.SetWesternDigits(true); }

    void SetUpgrade(const InvestorUpgrade& upgrade, engine::Sprite sprite, int position);

private:
    std::string description() const override;
    std::string costText() const override;

    InvestorUpgrade upgradeRef;
};

/// The button that buys all that can be paid for, and shows what that comes to. It is greyed until
/// the Quick Buy outlaw is hired.
class QuickBuyHandler : public engine::Button {
public:
    void UpdateCost(double total);
    void Interactable(bool on);

private:
    Label& title = Add<Label>("Title", "upgrades_quickbuy_title");
    Label& description = Add<Label>("Description");
    Label& cost = Add<Label>("Cost");
    engine::Image& icon = Add<engine::Image>("Icon", "icons/quick-buy");
};

}  // namespace game
