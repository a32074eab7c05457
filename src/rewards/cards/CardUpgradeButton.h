#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

struct ShopItemData;

/// The shop's ids of the upgrades that concern cards.
namespace CardUpgrades {
inline constexpr const char* KEEP_MORE = "KeepMoreFreeCards";
inline constexpr const char* SHOW_MORE = "ShowMoreFreeCards";
inline constexpr const char* RARER = "GetRarerFreeCards";
inline constexpr const char* SECOND_MYSTERY_CARD = "PaysBetter";
inline constexpr const char* MYSTERY_CHANCES = "IncreaseAdChances";
inline constexpr const char* EXTRA_RESET_CARD = "GetAnExtra";
}  // namespace CardUpgrades

/// Sells one of the shop's upgrades from inside a card window: it asks, takes the gold and tells its owner.
class CardUpgradeButton : public engine::Button {
public:
    CardUpgradeButton(std::string itemId, std::string captionKey);

    ShopItemData& ItemData() const;
    /// Shows the item as it is priced now, or hides the button when it is sold out.
    void Refresh(bool onSale);

    engine::Event<const ShopItemData&> BoughtEvent;
    engine::Event<> ShortOfGoldEvent;

    Label& descriptionTxt = Add<Label>("Description");

private:
    void ask();
    void buy();

    std::string itemId;
    Label& costTxt = Add<Label>("Cost");
};

}  // namespace game
