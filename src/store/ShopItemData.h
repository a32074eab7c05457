#pragma once

#include "engine/Types.h"

#include <string>
#include <vector>

namespace game {

enum class ItemType {
    // Sold for gold.
    Patent = 0,
    Booster = 1,
    PatentsPack = 6,
    // Sold for money.
    Gold = 2,
    GoldDiscount = 3,
    /// A starter pack.
    GoldOffer = 4,
    GoldLimited = 5,
    Subscription = 7,
};

/// One thing that the shop sells.
struct ShopItemData {
    /// A product id, a booster's or a pack's name, or a card's id in decimal.
    std::string id;
    ItemType type = ItemType::Booster;
    engine::Sprite banner;
    engine::Sprite icon;
    /// Translation keys.
    std::string title;
    std::string description;
    std::string DescriptionExtended;
    /// The price as it is shown.
    std::string cost;
    /// What it pays when sold for money, and what it costs when sold for gold.
    int gold = 0;
    /// The hours of a make-it-rain booster, or the days of a subscription.
    int AdditionalValue = 0;
    /// What a product is meant to cost, in dollars. The purchasing service has the last word.
    double listPrice = 0;

    void ChangeGold(int newGold) {
        gold = newGold;
        cost = std::to_string(newGold);
    }
};

struct ShopItemList {
    /// In the order shown.
    std::vector<ShopItemData> Items;
};

}  // namespace game
