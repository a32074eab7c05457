/*
 * Shows the daily cards and the card packs and sells both for gold. OnShowIAP fills the card cells
 * from the stored daily cards, and a press on any cell goes through OnBuyItem to a pop-up for its
 * type. Agreeing closes the pop-up, checks the gold, makes the grant and raises BoughtEvent. The
 * pop-ups hold references to the item and the shelf, so both must outlive them.
 */
#include "store/shop/CardShelf.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/CardsShowcaseHandler.h"
#include "services/content/ContentBundles.h"
#include "store/IAPManager.h"
#include "store/ShopCatalogue.h"
#include "store/ShopManager.h"
#include "store/shop/DailyCards.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/PopUpPatentHandler.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

std::optional<CardShopPack> PackOf(const ShopItemData& item) {
    static constexpr std::array<std::string_view, 5> IDS{"packBasic", "packSilver", "packGold", "packPlatinum",
                                                         "packLegendary"};
    const auto found = std::ranges::find(IDS, item.id);
    // The position in IDS becomes the enum value: "packGold" is at index 2 and gives the pack
    // numbered 2. The list must therefore keep the order of CardShopPack. An unknown id gives no
    // value.
    return found == IDS.end() ? std::nullopt : std::optional(static_cast<CardShopPack>(found - IDS.begin()));
}

}  // namespace

CardShelf::CardShelf(PackPopUp packPopUp) : packPopUp(packPopUp) {
    SetLayout("store/CardShelf");
    const auto onBuy = [this](IAPCell& cell) { OnBuyItem(cell.Item); };
    ShopCatalogue& catalogue = ShopCatalogue::Instance();
    for (ShopItemData& item : catalogue.PatentsShop.Items) patentCells.Append(item).buyEvent.Subscribe(*this, onBuy);
    for (ShopItemData& item : catalogue.PatentsPackShop.Items) {
        packCells.Add<IAPCell>(item.id, item).buyEvent.Subscribe(*this, onBuy);
    }
}

void CardShelf::OnCreate() {
    GameManager::Instance().UpdatePatentDailyPurchasesEvent.Subscribe(*this, &CardShelf::UpdateCardCosts);
    // Fills the cells again once a card bundle has loaded, so that their thumbnails are looked up
    // anew.
    ContentBundles::Instance().AssetBundleCardHandler.LoadedEvent.Subscribe(
        *this, [this](const std::string&) { OnShowIAP(); });
}

void CardShelf::OnShowIAP() {
    // Empty when today's cards are absent, out of date or malformed; the notice then takes the
    // place of the card cells.
    const auto cards = ReadDailyCards();
    noCardsText.SetActive(!cards);
    patentCells.SetActive(cards.has_value());
    if (!cards) return;
    for (int slot = 0; const DailyCard& card : *cards) {
        // Cards go to cells by position, so the first of the four daily slots lands in cell 0.
        patentCells[slot++].SetCardId(card.id, card.basePrice, CardThumbnail(card.id));
    }
}

void CardShelf::UpdateCardCosts() {
    for (IAPCell& cell : patentCells) cell.UpdateCardCost();
}

void CardShelf::OnBuyItem(const ShopItemData& item) {
    if (item.type == ItemType::Patent) return offerCard(item);
    if (item.type == ItemType::PatentsPack) return offerPack(item);
    engine::LogError("Unhandled type: {}", static_cast<int>(item.type));
}

void CardShelf::offerCard(const ShopItemData& item) {
    const auto card = CardOf(item);
    if (!card) return engine::LogError("Patent not found: {}", item.id);

    PopUpPatentHandler& popUp = IAPManager::Instance().patentPopUp;
    const std::string price = std::to_string(IAPCell::GetCostOfItem(item));
    popUp.UpdateCost(price);
    popUp.UpdatePatent(*card);
    // The card id is copied, not looked up later, so that buyCard can compare what the player
    // agreed to with what the cell holds by then.
    const auto buy = [this, &popUp, &item, cardId = *card] {
        popUp.Hide();
        buyCard(cardId, item);
    };
    popUp.UpdatePopUpInfo(
        buy, [&popUp] { popUp.Hide(); }, GetText("iap_buycard_title"), GetText("iap_buycard_description", {price}));
    popUp.Show();
}

void CardShelf::buyCard(int cardId, const ShopItemData& item) {
    // The shelf may have been restocked while the player made up their mind.
    if (CardOf(item) != cardId) return engine::LogError("Patent not found: {}", cardId);
    // Worked out again at the moment of purchase, so the gold check and the grant use the same
    // current cost.
    const int price = IAPCell::GetCostOfItem(item);
    if (!ShopManager::Instance().RequireGold(price)) return;

    engine::AddSaturated(GameManager::Instance().progressData.cardsbought, 1);
    CardGrants::Instance().BuyCard(price, cardId);
    BoughtEvent.Raise();
}

void CardShelf::offerPack(const ShopItemData& item) {
    const auto pack = PackOf(item);
    if (!pack) return engine::LogError("Unhandled pack: {}", item.id);

    // The pack is copied because the local optional is gone by the time the player answers, while
    // the item is only referenced.
    const auto buy = [this, &item, pack = *pack] {
        closePackPopUp();
        // A pack costs the item's fixed gold, unlike a daily card, whose cost comes from
        // GetCostOfItem.
        if (!ShopManager::Instance().RequireGold(item.gold)) return;
        CardGrants::Instance().BuyCardPack(item.gold, pack);
        BoughtEvent.Raise();
    };
    const std::string title = ShopPack::GetTitleFromCardPack(*pack);
    const std::string odds = ShopPack::GetDescriptionFromCardPack(*pack);
    if (packPopUp == PackPopUp::WithPackArt) {
        PopUpManager::Instance().ShowPatentsPackBuyPopUp(item, buy, title, JoinTexts({odds, "!"}), true);
    } else {
        PopUpManager::Instance().ShowImageBuyPopUp(item, buy, title, odds, true);
    }
}

// Has to test the same setting as offerPack, or the pop-up that was opened would stay on screen.
void CardShelf::closePackPopUp() const {
    if (packPopUp == PackPopUp::WithPackArt) {
        PopUpManager::Instance().ClosePatentPackBuyPopUp();
    } else {
        PopUpManager::Instance().CloseImgBuyPopUp();
    }
}

}  // namespace game
