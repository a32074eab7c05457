/*
 * Builds the title and description shown before a purchase for money. Subscriptions branch off
 * first; everything else gets the starter pack title, with a card count only when the product id
 * is in the starter pack table.
 */
#include "store/purchasing/BuyTexts.h"

#include "store/ads/AdsManager.h"
#include "store/offers/StarterPacks.h"
#include "ui/text/TranslationKeys.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

std::string Piece(const std::string& key, const TextValues& values = {}) {
    return TranslationManager::Instance().GetTextWithoutArabicFixing(key, values);
}

const char* DurationKey(int days) {
    if (days < 8) return "iap_subscriptions_description_duration_week";
    return days >= 30 && days < 60 ? "iap_subscriptions_description_duration_month"
                                   : "iap_subscriptions_description_duration_months";
}

// For 90 days the duration piece uses the months key with 90 / 30 = 3, and the full text receives
// that piece and "90". The wording also depends on whether an ad can be watched now.
BuyTexts SubscriptionTexts(int days) {
    const std::string duration = Piece(DurationKey(days), {std::to_string(days / 30)});
    const char* key = AdsManager::Instance().CanWatchAd() ? "iap_subscriptions_description_ads"
                                                          : "iap_subscriptions_description_noads";
    return {GetText("iap_subscriptions_title"), GetText(key, {duration, std::to_string(days)})};
}

}  // namespace

BuyTexts BuyTextsOf(const ShopItemData& product) {
    if (product.type == ItemType::Subscription) return SubscriptionTexts(product.AdditionalValue);

    const std::string title = GetText("iap_starterpack_title");
    const std::string gold = std::to_string(product.gold);
    // For "starter.pack.2" the count is 10 + 5 + 2 + 1 = 18 cards.
    if (const StarterPack* pack = FindStarterPack(product.id)) {
        return {title,
                GetText("iap_starterpack_description", {Piece(pack->nameKey), gold, std::to_string(pack->Cards())})};
    }
    return {title, GetText("iap_starterpack_nodescr", {Piece(GetIAPTranslation(product.description)), gold})};
}

}  // namespace game
