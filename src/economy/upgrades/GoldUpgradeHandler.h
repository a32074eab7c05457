#pragma once

#include "store/ShopItemData.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A row for an upgrade paid in gold. It is shelved: the upgrades window has no gold tab.
class GoldUpgradeHandler : public engine::Node {
public:
    void SetUpgrade(const ShopItemData& item);

    engine::Event<const ShopItemData&> BuyClickedEvent;

private:
    void buyClicked() const;

    engine::Image& icon = Add<engine::Image>("Icon");
    Label& nameText = Add<Label>("Name");
    Label& descriptionText = Add<Label>("Description");
    TextButton& buyBtn = Add<TextButton>("Buy", "", [this] { buyClicked(); });
    ShopItemData upgradeRef;
};

}  // namespace game
