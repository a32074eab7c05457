#pragma once

#include "engine/Widgets.h"
#include "store/ShopItemData.h"
#include "ui/text/Label.h"

namespace game {

/// One item on the shop's shelves. The whole cell is its buy button.
class IAPCell : public engine::Component {
public:
    /// The item must outlive the cell.
    explicit IAPCell(ShopItemData& item);

    /// In gold. A card of the day grows dearer with each one of its kind that is bought.
    static int GetCostOfItem(const ShopItemData& item);
    int GetCost() const { return GetCostOfItem(Item); }

    void UpdateCardCost();
    void ChangeGold(int gold);
    /// The purchasing service's own words for the item. An empty price leaves the one shown.
    void RemoteValues(const std::string& name, const std::string& description, const std::string& cost);
    /// An empty key takes the words off.
    void SetBannerText(const std::string& key);
    /// Counts down, and then takes the cell off the shelf.
    void SetupTime(double seconds);

    ShopItemData& Item;
    engine::Event<IAPCell&> buyEvent;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Button& buyBtn = Add<engine::Button>("Buy", [this] { buyEvent.Raise(*this); });
    engine::Image& Icon = Add<engine::Image>("Icon");
    Label& Description = Add<Label>("Description");

private:
    void UpdateItemText();

    engine::Image& Panel = Add<engine::Image>("Panel");
    engine::Image& Banner = Add<engine::Image>("Banner");
    Label& BannerDescription = AddHidden<Label>("BannerText");
    Label& Title = Add<Label>("Title");
    Label& Amount = AddHidden<Label>("Amount");
    Label& Cost = Add<Label>("Cost");
    Label& TimeDisplay = AddHidden<Label>("Time");
    double timeLeft = 0;
};

/// The cell of a card of the day.
class IAPPatent : public IAPCell {
public:
    using IAPCell::IAPCell;

    void SetCardId(int id, int cost, engine::Sprite icon);
};

using CellList = engine::List<IAPCell>;

/// The card that an item stands for, if its id is a card's.
std::optional<int> CardOf(const ShopItemData& item);

}  // namespace game
