/*
 * Turns paid orders into goods. Orders wait in a queue until saving is possible, then one is
 * settled in each update: every product in it is identified, checked against the receipts in the
 * progress data, granted and reported. One save follows for the whole order, and the service gets
 * its confirmation only if the grants, the save and the preferences all succeeded.
 */
#include "store/purchasing/OrderDesk.h"

#include "core/GameManager.h"
#include "core/Relays.h"
#include "core/saving/LocalSaves.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/Strings.h"
#include "engine/io/Preferences.h"
#include "rewards/cards/CardGrants.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkRequests.h"
#include "store/IAPManager.h"
#include "store/ShopCatalogue.h"
#include "store/Subscription.h"
#include "store/ads/SecondaryAdNetworkFramework.h"
#include "store/offers/StarterPackManager.h"
#include "store/offers/StarterPacks.h"
#include "store/shop/ShopWindow.h"

#include <sodium.h>

namespace game {
namespace {

constexpr std::size_t REMEMBERED_ORDERS = 50;
constexpr int LIMITED_PACK_HIDES_AT = 5;

/// The claims in the middle of a compact JSON web signature; something that is no object when it has none.
engine::Json ClaimsOf(const std::string& signature) {
    const std::vector<std::string> pieces = engine::Split(signature, '.');
    if (pieces.size() != 3) return {};
    // Base64 text decodes to fewer bytes than it has characters, so a buffer of the encoded size
    // is large enough; length then tells how much of it is filled.
    std::string claims(pieces[1].size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(claims.data()), claims.size(), pieces[1].data(),
                          pieces[1].size(), "=", &length, nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        return {};
    }
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // purchaseOf finds no claims in it.
    return engine::Json::parse(claims.substr(0, length), nullptr, false);
}

/// The product's place among the record's purchase counters.
std::size_t CounterOf(const std::string& productId) {
    struct Family {
        std::string prefix;
        std::size_t first;
        std::size_t count;
    };
    // Each family owns a run of counters: "starter.pack.2" gives 0 + 1 = 1 and "offer.pack.8"
    // gives 11 + 7 = 18. Slot 19 lies between the families and takes all other products. The
    // positions index the saved counters, so moving a family would mix old counts.
    static const std::array<Family, 4> FAMILIES{
        {{"starter.pack.", 0, 3}, {"normal.pack.", 3, 8}, {"offer.pack.", 11, 8}, {"subscription.pack.", 20, 3}}};
    constexpr std::size_t ANY_OTHER = 19;

    for (const Family& family : FAMILIES) {
        for (std::size_t member = 0; member < family.count; ++member) {
            if (productId == family.prefix + std::to_string(member + 1)) return family.first + member;
        }
    }
    return ANY_OTHER;
}

// The count lives in the preferences, not in the progress data, which is one reason why settle
// also asks whether the preferences are saved. The fifth purchase hides the cells.
void CountLimitedPack() {
    const int bought = engine::Prefs().GetInt(GoldShelf::LimitedTimes) + 1;
    engine::Prefs().SetInt(GoldShelf::LimitedTimes, bought);
    if (bought >= LIMITED_PACK_HIDES_AT) IAPManager::Instance().window.gold.HideCells(ItemType::GoldLimited);
}

void GrantStarterCards(const std::string& productId) {
    engine::Prefs().SetBool("UsedOffer", true);
    // New cards save the game, and a save must not hold the order's cards without its gold.
    const SavesHeld held;
    if (const StarterPack* pack = FindStarterPack(productId)) {
        AnalyticsManager::Instance().LogEvent("cards_sum_gained", "cardAmount", pack->Cards());
        CardGrants::Instance().AddCardsOfQualities(pack->plain, pack->special, pack->unique, pack->master);
        engine::AddSaturated(GameManager::Instance().progressData.cardsbought, pack->Cards());
    }
    StarterPackManager::Instance().OnPackBought();
}

}  // namespace

void OrderDesk::OnUpdate() {
    // While saving is not possible the order stays queued, so nothing is granted that could not be
    // saved straight away.
    if (pending.empty() || !LocalSaves::Instance().CanSave()) return;

    // Moved out before the pop, which destroys the queue's element while settle still needs the
    // order.
    const Order order = std::move(pending.front());
    pending.pop_front();
    settle(order);
}

void OrderDesk::settle(const Order& order) {
    bool allGranted = true;
    // A failure does not end the loop. If one of two products is unknown, the other is still
    // granted and saved with its receipt, but the order stays unconfirmed; when it returns, the
    // receipt keeps the known product from being granted twice.
    for (const std::string& productId : order.productIds) {
        if (!ProcessPurchase_General(purchaseOf(order, productId))) allGranted = false;
    }
    // A refused save has rolled the grant back or would lose it. Unconfirmed, the order comes back at the next launch.
    const bool saved = LocalSaves::Instance().saveCurrentState();
    if (allGranted && saved && engine::Prefs().IsSaved()) service.Confirm(order);
}

// A signed order is described by its claims alone and cartProductId is ignored. Without a
// signature, the cart's id is used and the currency comes from the listing, or stays empty if the
// product is not listed.
OrderDesk::Purchase OrderDesk::purchaseOf(const Order& order, const std::string& cartProductId) const {
    if (order.signedTransaction.empty()) {
        const Product* product = service.FindProduct(cartProductId);
        return {cartProductId, order.transactionId, product ? product->currency : ""};
    }
    const engine::Json claims = ClaimsOf(order.signedTransaction);
    if (!claims.contains("productId") || !claims.contains("transactionId") || !claims.contains("currency")) {
        engine::LogError("Token does not contain product Id!");
        return {};
    }
    return {engine::AsText(claims.at("productId")), engine::AsText(claims.at("transactionId")),
            engine::AsText(claims.at("currency"))};
}

bool OrderDesk::ProcessPurchase_General(const Purchase& purchase) {
    const ShopItemData* item = ShopCatalogue::Instance().FindProduct(purchase.productId);
    if (!item) {
        engine::LogError("Uknown product id: {}", purchase.productId);
        return false;
    }
    // Also for an order that has come back, as the first post may never have left. The server counts it once.
    NetworkRequests::Instance().RequestsStore.RegisterPlayerPurchase(nullptr, purchase.productId,
                                                                     purchase.transactionId);

    std::vector<std::string>& granted = GameManager::Instance().progressData.grantedOrders;
    // The product id is part of the receipt because one transaction can hold several products,
    // each granted on its own.
    const std::string receipt = purchase.transactionId + " " + purchase.productId;
    // Counts as success, so that a returning order which was already granted can be confirmed at
    // last.
    if (std::ranges::find(granted, receipt) != granted.end()) return true;
    // New receipts go to the end, so the front one is the oldest. Dropping it first keeps the list
    // at 50 or fewer.
    if (granted.size() >= REMEMBERED_ORDERS) granted.erase(granted.begin());
    granted.push_back(receipt);

    RegisterBoughtItem(*item);
    report(purchase);
    return true;
}

// Starter and limited packs get their extra handling first and then still reach the gold branch
// below; only a subscription brings no gold.
void OrderDesk::RegisterBoughtItem(const ShopItemData& item) {
    GameManager& game = GameManager::Instance();
    IAPManager::Instance().BoughtSomething.Raise();
    if (item.type == ItemType::GoldLimited) CountLimitedPack();
    if (item.type == ItemType::GoldOffer) GrantStarterCards(item.id);
    engine::AddSaturated(game.progressData.inAppBought[CounterOf(item.id)], 1);

    if (item.type == ItemType::Subscription) {
        Subscription::Extend(item.AdditionalValue);
        Relays::Instance().onIAPBought();
    } else {
        AnalyticsManager::Instance().LogEvent(game.WithModePrefix("gold_from_shop"), "goldEarned", item.gold);
        ShopManager::Instance().BoughtGold(item.gold);
    }
}

// Runs only for a fresh grant, not for a repeated order, so revenue is reported once per receipt.
// An unlisted product is reported with a price of 0.
void OrderDesk::report(const Purchase& purchase) const {
    const Product* product = service.FindProduct(purchase.productId);
    const double price = product ? product->price : 0;
    SecondaryAdNetworkFramework::Instance().TrackPurchase(price, purchase.currency);
    SendAttributionEvent(
        "af_purchase",
        {{"af_currency", purchase.currency}, {"af_revenue", engine::FormatNumber(price)}, {"af_quantity", "1"}});
}

}  // namespace game
