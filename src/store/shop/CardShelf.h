#pragma once

#include "store/shop/IAPCell.h"

namespace game {

/// The cards of the day and the card packs, and how they are bought for gold. The shop and the
/// card counter each have one.
class CardShelf : public engine::Component {
public:
    /// Which pop-up asks before a pack is bought.
    enum class PackPopUp { WithPackArt, WithImage };

    explicit CardShelf(PackPopUp packPopUp);

    /// Puts out today's cards.
    void OnShowIAP();
    void UpdateCardCosts();
    void OnBuyItem(const ShopItemData& item);

    engine::Event<> BoughtEvent;
    engine::ScrollView& scroll = Add<engine::ScrollView>("Scroll");

protected:
    void OnCreate() override;

private:
    void offerCard(const ShopItemData& item);
    void buyCard(int cardId, const ShopItemData& item);
    void offerPack(const ShopItemData& item);
    void closePackPopUp() const;

    Label& dailyHeading = scroll.Add<Label>("DailyHeading", "iap_heading_dailycards");
    Label& noCardsText = scroll.AddHidden<Label>("NoCards", "iap_dailycards_none");
    engine::List<IAPPatent>& patentCells = scroll.Add<engine::List<IAPPatent>>("Daily");
    Label& packsHeading = scroll.Add<Label>("PacksHeading", "iap_heading_packs");
    CellList& packCells = scroll.Add<CellList>("Packs");

    PackPopUp packPopUp;
};

}  // namespace game
