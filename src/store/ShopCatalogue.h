#pragma once

#include "engine/Instances.h"
#include "store/ShopItemData.h"

namespace game {

/// All that the shop sells, read from content/shop.json. The lists never change in length, so a
/// reference to an item holds; its price may change as the game runs.
class ShopCatalogue : public engine::Service<ShopCatalogue> {
public:
    ShopCatalogue();

    /// These give nothing for an unknown id. A product is an item sold for money.
    ShopItemData* FindProduct(std::string_view id);
    ShopItemData* FindBooster(std::string_view id);

    ShopItemList SubscriptionShop;
    ShopItemList GoldDollarsShop;
    /// The four cards of the day.
    ShopItemList PatentsShop;
    ShopItemList PatentsPackShop;
    ShopItemList BoostersShop;
};

}  // namespace game
