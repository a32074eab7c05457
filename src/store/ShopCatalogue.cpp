/*
 * Reads shop.json once, on construction, into the five lists of the shop, and finds items in them
 * by id. Each section gives its entries their type, and four sections share the list of gold
 * packs. The lookups return pointers into the lists, so a change made through one is seen by
 * whoever reads the item.
 */
#include "store/ShopCatalogue.h"

#include "engine/Json.h"
#include "engine/NumberFormat.h"

#include <algorithm>

namespace game {
namespace {

// An entry must have "id" and "title", as `at` throws without them; the other fields fall back to
// a default.
ShopItemData ReadItem(const engine::Json& entry, ItemType type) {
    ShopItemData item;
    item.id = entry.at("id");
    item.type = type;
    item.banner = entry.value("banner", "");
    item.icon = entry.value("icon", "");
    item.title = entry.at("title");
    item.description = entry.value("description", "");
    item.DescriptionExtended = entry.value("extended", "");
    item.gold = entry.value("gold", 0);
    item.listPrice = entry.value("price", 0.0);
    // A list price above zero marks an item sold for money, so 4.99 is shown as "$4.99". Otherwise
    // the amount of gold is the price, so 500 is shown as "500".
    item.cost = item.listPrice > 0 ? "$" + engine::FormatNumber(item.listPrice, "n2") : std::to_string(item.gold);
    // "hours" wins over "days", and an entry with neither gets 0.
    item.AdditionalValue = entry.value("hours", entry.value("days", 0));
    return item;
}

ShopItemData* Find(ShopItemList& list, std::string_view id) {
    const auto found = std::ranges::find(list.Items, id, &ShopItemData::id);
    return found == list.Items.end() ? nullptr : &*found;
}

}  // namespace

ShopCatalogue::ShopCatalogue() {
    const engine::Json shop = engine::LoadJsonResource("shop.json");
    const auto read = [&shop](const char* section, ItemType type, ShopItemList& list) {
        for (const engine::Json& entry : shop.at(section)) list.Items.push_back(ReadItem(entry, type));
    };
    read("subscriptions", ItemType::Subscription, SubscriptionShop);
    // These four calls append to one list, so their order is the order in which the packs are
    // shown.
    read("starterPacks", ItemType::GoldOffer, GoldDollarsShop);
    read("limitedPacks", ItemType::GoldLimited, GoldDollarsShop);
    read("goldPacks", ItemType::Gold, GoldDollarsShop);
    read("discountPacks", ItemType::GoldDiscount, GoldDollarsShop);
    read("dailyCards", ItemType::Patent, PatentsShop);
    read("cardPacks", ItemType::PatentsPack, PatentsPackShop);
    read("boosters", ItemType::Booster, BoostersShop);
}

// Gold packs are searched first, so they win if a subscription has the same id.
ShopItemData* ShopCatalogue::FindProduct(std::string_view id) {
    ShopItemData* pack = Find(GoldDollarsShop, id);
    return pack ? pack : Find(SubscriptionShop, id);
}

ShopItemData* ShopCatalogue::FindBooster(std::string_view id) {
    return Find(BoostersShop, id);
}

}  // namespace game
