/*
 * Builds a cell for each subscription and gold product in the catalogue, and decides which of them
 * are on show. The constructor sorts the cells into three lists on the page and also keeps a
 * pointer to each in one flat vector, so that later passes can ignore the sections.
 * UpdateGoldItemsInShop works out every cell's visibility and banner afresh from its item's type,
 * the running discount, the mode and the saved count. A tap on a cell is passed on through the
 * shelf's own buyEvent, so a buyer need subscribe only once.
 */
#include "store/shop/GoldShelf.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"
#include "store/ShopCatalogue.h"
#include "store/Subscription.h"
#include "store/offers/DiscountOffer.h"
#include "store/offers/StarterPackManager.h"

namespace game {
namespace {

constexpr int LIMITED_PACKS = 6;

struct Display {
    bool shown = false;
    const char* bannerKey = "";
};

// An empty Display hides the cell, so outside the default mode no starter pack shows, and within
// it only the one whose id is on offer.
Display StarterDisplay(const std::string& id) {
    if (!GameManager::Instance().IsDefaultMode() || id != StarterPackManager::Instance().PackOnOffer()) return {};
    return {true, id == "starter.pack.1" ? "iap_banner_description_starter" : "iap_banner_description_onetimeoffer"};
}

const char* GoldPackBanner(const std::string& id) {
    if (id == "normal.pack.5") return "iap_banner_description_popular";
    return id == "normal.pack.8" ? "iap_banner_description_best" : "";
}

// The discount flag swaps two kinds of pack: while it is set the GoldDiscount cells show and the
// Gold cells hide, and otherwise the reverse.
Display DisplayOf(const ShopItemData& item, bool discount) {
    switch (item.type) {
        case ItemType::GoldOffer: return StarterDisplay(item.id);
        // At a saved count of 5 the packs still show, and at 6 they go. The banner key keeps its
        // empty default, which takes the words off.
        case ItemType::GoldLimited: return {engine::Prefs().GetInt(GoldShelf::LimitedTimes) < LIMITED_PACKS};
        case ItemType::GoldDiscount: return {discount, "iap_banner_description_offer"};
        case ItemType::Gold: return {!discount, GoldPackBanner(item.id)};
        default: return {item.type == ItemType::Subscription};
    }
}

}  // namespace

GoldShelf::GoldShelf() {
    SetLayout("store/GoldShelf");
    saleBtn.SetAction([] { DiscountOffer::Instance().OpenDiscountPopUp(); });
    ShopCatalogue& catalogue = ShopCatalogue::Instance();
    for (ShopItemData& item : catalogue.SubscriptionShop.Items) addCell(subscriptions, item);
    for (ShopItemData& item : catalogue.GoldDollarsShop.Items) {
        const bool isSpecial = item.type == ItemType::GoldOffer || item.type == ItemType::GoldLimited;
        addCell(isSpecial ? specials : packs, item);
    }
}

void GoldShelf::addCell(CellList& list, ShopItemData& item) {
    // The cell keeps a reference to the catalogue's own item, which is why the item comes in as
    // non-const and must not be a temporary.
    IAPCell& cell = list.Add<IAPCell>(item.id, item);
    cell.buyEvent.Subscribe(*this, [this](IAPCell& chosen) { buyEvent.Raise(chosen); });
    cells.push_back(&cell);
}

IAPCell* GoldShelf::FindCell(std::string_view productId) const {
    const auto found = std::ranges::find_if(cells, [productId](IAPCell* cell) { return cell->Item.id == productId; });
    return found == cells.end() ? nullptr : *found;
}

void GoldShelf::UpdateGoldItemsInShop() {
    const bool discount = DiscountOffer::Instance().IsRunning();
    saleBtn.SetActive(discount);
    for (IAPCell* cell : cells) {
        const Display display = DisplayOf(cell->Item, discount);
        cell->SetActive(display.shown);
        cell->SetBannerText(display.bannerKey);
    }
}

// This lasts only until the next UpdateGoldItemsInShop, which sets every cell's visibility again.
void GoldShelf::HideCells(ItemType type) {
    for (IAPCell* cell : cells) {
        if (cell->Item.type == type) cell->SetActive(false);
    }
}

void GoldShelf::SetCurrencyTypeText(const std::string& currency) {
    currencyText.SetActive(true);
    currencyText.SetKey("iap_currency", {currency});
}

void GoldShelf::OnUpdate() {
    subscribedText.SetActive(Subscription::IsRunning());
    if (subscribedText.IsActive()) {
        subscribedText.SetKey("iap_subscriptions_daysleft", {std::to_string(Subscription::DaysLeft())});
    }
}

}  // namespace game
