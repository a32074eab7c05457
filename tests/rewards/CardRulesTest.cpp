/*
 * Tests the card rules without a town: id layout, boost arithmetic, table parsing, weighted draws
 * and the countdown text. Tables builds the two CSV texts from which CardsBoostManager is made,
 * and CardDeck draws from a list of ids with a seeded random source, which keeps the draws
 * repeatable. Boosts are read only after the levels are set and CalculateAllBonuses has run.
 */
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace game {
namespace {

using enum CardType;
using testing::Each;
using testing::SizeIs;

/// Every single card gives 25% a level. Every triple gives its own type 50% a level and E5 100%, and
/// divides E3's costs by twice its level.
struct Tables {
    // The member initializers run first, so the rows are appended below the Ex, Ey and Ez rates.
    // Row 0 is ALL and the others are E1 upwards. Quoted names, doubled quotes, a line break
    // inside quotes and both kinds of line ending are mixed in on purpose, so the parser has to
    // cope with each.
    Tables() {
        for (int row = 0; row <= CARD_BUSINESSES; ++row) {
            const std::string type = row == 0 ? "\"ALL\"" : fmt::format("E{}", row);
            numbers += type;
            triples += type;
            for (int quality = 0; quality < CARDS_PER_BUSINESS; ++quality) numbers += ",0.25,1";
            for (int slot = 0; slot < TRIPLE_SLOTS; ++slot) triples += ",E5,E3";
            numbers += "\r\n";
            triples += ",\"a \"\"note\"\",\non two lines\"\n";
        }
    }

    std::string numbers = "Ex,0.5,1\nEy,1,1\nEz,2,1\n";
    std::string triples;
};

// Ids start at 1 and end at MAX_CARDS - 1, since 0 is no card.
CardIds everyCard() {
    CardIds ids(MAX_CARDS - 1);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

TEST(CardRules, AnIdSaysWhatItsCardIs) {
    using enum CardCategory;
    // Single cards come in blocks of eight per type: id 160 is (160 - 1) / 8 = 19 blocks in, at
    // the eighth place, so E20 and Unique. ALL follows with 161 to 168. Triples then come in
    // blocks of ten, this time with ALL first: 169 to 178, then E1 from 179, up to E20 ending at
    // 378.
    const std::tuple<int, CardType, CardCategory> cases[] = {
        {1, E1, Master},    {4, E1, Plain},     {5, E1, Special},   {160, E20, Unique}, {161, ALL, Master},
        {168, ALL, Unique}, {169, ALL, Triple}, {178, ALL, Triple}, {179, E1, Triple},  {378, E20, Triple}};
    for (const auto& [id, type, category] : cases) {
        EXPECT_EQ(CardsBoostManager::GetCardType(id), type) << id;
        EXPECT_EQ(CardDeck::CategoryOf(id), category) << id;
    }
    EXPECT_EQ(CardsBoostManager::GetSlot(378), 10);
    EXPECT_THROW(CardsBoostManager::GetCardType(379), std::out_of_range);
    // Only triples have a slot, so the last single card throws.
    EXPECT_THROW(CardsBoostManager::GetSlot(168), std::out_of_range);
}

TEST(CardRules, GainsAddUpWithinATypeAndMultiplyWithAll) {
    const struct {
        const char* what;
        std::map<int, int> levels;
        double boostOfE5;
        // Cards 33 to 40 belong to E5. Levels 2 and 1 give 1 + 0.5 + 0.25 = 1.75, and an ALL card
        // at level 2 multiplies that by 1.5. The Leader's 0.75 at level 3 doubles to 1.5 once a
        // sibling is owned. Triple 219 is E5's own, so 0.5 and 1.0 both reach E5. Discounts
        // multiply: triples at levels 1 and 2 give 2 * 4 = 8.
        double discountOfE3;
    } cases[] = {
        {"no cards", {{0, 3}, {379, 3}}, 1, 1},
        {"two of its own", {{34, 2}, {35, 1}}, 1.75, 1},
        {"and one for all", {{34, 2}, {35, 1}, {162, 2}}, 1.75 * 1.5, 1},
        {"a Leader alone", {{33, 3}}, 1.75, 1},
        {"a Leader with a sibling", {{33, 3}, {34, 1}}, 1 + 1.5 + 0.25, 1},
        {"a triple that reaches its own type twice", {{219, 1}}, 2.5, 2},
        {"two triples of another type", {{179, 1}, {180, 2}}, 4, 8},
    };
    const Tables csv;
    for (const auto& [what, levels, boost, discount] : cases) {
        CardsBoostManager table(csv.numbers, csv.triples);
        for (const auto& [id, level] : levels) table.SetCard(id, level);
        table.CalculateAllBonuses();
        EXPECT_DOUBLE_EQ(table.GetTotalBoost(E5), boost) << what;
        EXPECT_DOUBLE_EQ(table.GetDiscount(E3), discount) << what;
    }

    const CardsBoostManager empty(csv.numbers, csv.triples);
    EXPECT_EQ(empty.GetCardInfo(33).GetBoost(1, false), 1);
    EXPECT_EQ(empty.GetCardInfo(33).GetBoost(1, true), 1.25f) << "a previewed Leader counts itself";
}

TEST(CardRules, ABrokenTableIsRefused) {
    const Tables csv;
    // Each row spoils a good table in one way: a type beyond E20, a word for a number, and a row
    // with one pair where eight belong.
    for (const char* row : {"E21,1,1\n", "Ez,two,1\n", "E4,1,1\n"}) {
        EXPECT_THROW(CardsBoostManager(csv.numbers + row, csv.triples), std::runtime_error) << row;
    }
}

TEST(CardRules, TheFirstPositiveWeightGetsOneChanceMore) {
    engine::Random random(1);
    std::map<CardCategory, int> drawn;
    // Plain has the first positive weight and counts as 2 against 1 for Triple, hence about 2000
    // to 1000. Drawing 3000 from 378 ids also means that cards may repeat.
    for (const int id : CardDeck(everyCard(), random).Draw(CardChances{0, 1, 0, 0, 1}, 3000)) {
        ++drawn[CardDeck::CategoryOf(id)];
    }
    EXPECT_THAT(drawn, SizeIs(2));
    EXPECT_NEAR(drawn[CardCategory::Plain], 2000, 100);
    EXPECT_NEAR(drawn[CardCategory::Triple], 1000, 100);
}

TEST(CardRules, MysteryDealsHaveTheirOwnOrderAndStayWithTriples) {
    engine::Random random(2);
    CardDeck deck(everyCard(), random);
    for (int deal = 0; deal < 200; ++deal) {
        const CardIds hand = deck.DealMystery({5, 0, 0, 0, 5}, 3);
        EXPECT_THAT(std::set(hand.begin(), hand.end()), SizeIs(3));
        const auto firstTriple = std::ranges::find_if(hand, CardsBoostManager::IsTripleCard);
        // Passes trivially when the hand has no triple, because the range is then empty.
        EXPECT_TRUE(std::all_of(firstTriple, hand.end(), CardsBoostManager::IsTripleCard));
        EXPECT_THAT(CardIds(hand.begin(), firstTriple),
                    Each(testing::ResultOf(CardDeck::CategoryOf, CardCategory::Plain)));
    }
}

TEST(CardRules, AThinDeckGivesWhatItHas) {
    engine::Random random(3);
    // Ids -4 and 9000 are no cards and are left out. Four are asked for but two come, since triple
    // 200 has weight 0. By quality type, though, 200 does count as Unique.
    CardDeck deck({-4, 2, 3, 200, 9000}, random);
    EXPECT_THAT(deck.DealPack({50, 50, 0, 0, 0}, 4), testing::UnorderedElementsAre(2, 3));
    EXPECT_THAT(deck.Draw(CardCategory::Unique, 2), SizeIs(0));
    EXPECT_EQ(deck.DrawOfQualityType(CardQualityType::Unique), 200);
    EXPECT_EQ(deck.DrawOfQualityType(CardQualityType::Master), std::nullopt);
}

TEST(CardRules, TheCountdownShowsItsTwoLargestUnits) {
    const std::pair<int, const char*> cases[] = {{7 * 3600 + 310, "7h 05m "}, {3550, "59m 10s"}, {30, "30s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(CardBoostButtonHandler::CountdownText(engine::FromSeconds(seconds)), text);
    }
}

}  // namespace
}  // namespace game
