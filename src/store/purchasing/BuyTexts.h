#pragma once

#include "store/ShopItemData.h"

namespace game {

/// What the pop-up says before a purchase for money.
struct BuyTexts {
    std::string title;
    std::string description;
};

BuyTexts BuyTextsOf(const ShopItemData& product);

}  // namespace game
