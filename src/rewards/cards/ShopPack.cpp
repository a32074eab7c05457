/*
 * Supplies the names, chances and texts of the shop's packs, and prices its daily cards. Pack data
 * comes from one constant table indexed by CardShopPack, while the daily price depends on the
 * purchase counts in the progress record, which ResetDailyPurchases clears.
 */
#include "rewards/cards/ShopPack.h"

#include "core/GameManager.h"
#include "engine/Maths.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationManager.h"

namespace game::ShopPack {
namespace {

struct Design {
    const char* nameKey;
    /// In percent.
    CardChances chances;
};

// Rows follow the order of CardShopPack, and each adds up to 100. The name keys are the same as in
// the boost window's table, but the chances differ in all rows except the last, so the two tables
// have to be edited separately.
constexpr std::array<Design, 5> PACKS{{
    {"patents_packcowboy_description", {2, 75, 20, 2, 1}},
    {"patents_packgiddyup_description", {5, 55, 30, 7, 3}},
    {"patents_packmaverick_description", {10, 30, 38, 15, 7}},
    {"patents_packbigbang_description", {15, 10, 32, 28, 15}},
    {"patents_packlegendary_description", {20, 0, 15, 35, 30}},
}};

/// By quality type.
constexpr std::array CARD_COSTS_MODIFIERS{1.5f, 1.888f, 1.75f, 1.666f};

}  // namespace

// A value outside the enum makes at() throw. The reference points into the constant table and
// stays valid.
const CardChances& Chances(CardShopPack pack) {
    return PACKS.at(static_cast<std::size_t>(pack)).chances;
}

std::string NameKey(CardShopPack pack) {
    return PACKS.at(static_cast<std::size_t>(pack)).nameKey;
}

std::string GetTitleFromCardPack(CardShopPack pack) {
    std::string name;
    // Unlike NameKey, this accepts a pack that is not in the table and gives a title with an empty
    // name instead of throwing.
    if (engine::HasIndex(PACKS, static_cast<int>(pack))) {
        name = '"' + TranslationManager::Instance().GetTextWithoutArabicFixing(NameKey(pack)) + '"';
    }
    return GetText("iap_cardpack_title", {name});
}

std::string GetDescriptionFromCardPack(CardShopPack pack) {
    const CardChances& chances = Chances(pack);
    const TranslationManager& texts = TranslationManager::Instance();
    std::string lines;
    // Stops before Triple, whose chance is the last entry and gets its own text below the others.
    for (int category = 0; category < static_cast<int>(CardCategory::Triple); ++category) {
        const std::string name = texts.GetTextWithoutArabicFixing(CategoryNameKey(static_cast<CardCategory>(category)));
        lines +=
            texts.GetTextWithoutArabicFixing("iap_cardpack_chance_dyn", {std::to_string(chances[category]), name}) +
            "\n";
    }
    return JoinTexts({lines, GetText("iap_cardpack_chance_multi", {std::to_string(chances.back())})});
}

int GetDailyCardPrice(int cardId, int baseGold) {
    const auto quality = static_cast<std::size_t>(CardsBoostManager::GetCardQualityType(cardId));
    // A negative count is treated as 0, so the price never drops below baseGold. With a modifier
    // of 1.5, a base of 100 costs 100, then 150, then 225 after two purchases; fractions round up,
    // so a base of 15 after one purchase gives 23.
    const int bought = std::max(GameManager::Instance().progressData.DailyPurchases[quality], 0);
    const float growth = std::pow(CARD_COSTS_MODIFIERS[quality], static_cast<float>(bought));
    return engine::Saturate<int>(std::ceil(growth * static_cast<float>(baseGold)));
}

void ResetDailyPurchases() {
    GameManager::Instance().progressData.DailyPurchases = {};
}

}  // namespace game::ShopPack
