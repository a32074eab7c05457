/*
 * Turns ranks into bands, bands into card rewards, and server records into typed results. RankBand
 * is the base of the first two: names and rewards are looked up by the position it returns. In a
 * record, a race or list of names that is absent becomes an empty value, while a flaw in a
 * required part throws, so that no half-read result gets out.
 */
#include "profile/ranks/Results.h"

#include "core/record/ProgressDataHandler.h"
#include "engine/Json.h"
#include "rewards/cards/CardDeck.h"

namespace game {
namespace {

using engine::AsInt;
using engine::AsText;
using engine::Json;

struct WeeklyPatentReward {
    CardCategory category;
    int amount;
};

/// By band, from the winner down.
constexpr std::array<WeeklyPatentReward, RANK_PLACEMENTS.size() + 1> REWARDS{{
    {CardCategory::Triple, 3},
    {CardCategory::Triple, 2},
    {CardCategory::Triple, 1},
    {CardCategory::Unique, 4},
    {CardCategory::Unique, 3},
    {CardCategory::Unique, 2},
    {CardCategory::Unique, 1},
    {CardCategory::Special, 4},
    {CardCategory::Special, 3},
    {CardCategory::Special, 2},
    {CardCategory::Special, 1},
    {CardCategory::Plain, 4},
    {CardCategory::Plain, 3},
    {CardCategory::Plain, 2},
    {CardCategory::Plain, 1},
}};

Placement readPlacement(const Json& entry) {
    const Placement placement{AsInt(entry.at("rank")), engine::AsDouble(entry.at("points")),
                              AsInt(entry.at("weeklyPoints"))};
    // A rank of 0 or less would otherwise fall into the winner's band and earn its prize.
    if (placement.rank < 1) throw std::invalid_argument("A rank below 1 is no place");
    return placement;
}

// Only an absent race gives nothing. One that is present but malformed still throws, through
// readPlacement.
std::optional<Placement> findPlacement(const Json& record, const char* category) {
    if (!record.contains("ranks") || !record.at("ranks").contains(category)) return std::nullopt;
    return readPlacement(record.at("ranks").at(category));
}

Usernames readTopTen(const Json& record, const char* category) {
    Usernames names;
    if (!record.contains("top10") || !record.at("top10").contains(category)) return names;
    for (const Json& name : record.at("top10").at(category)) names.push_back(AsText(name));
    return names;
}

}  // namespace

int RankBand(int rank) {
    // Finds the first limit not below the rank, so RANK_PLACEMENTS must ascend and each entry is
    // the last rank of its band. If 3 is followed by 10, ranks 4 and 10 share a band and 11 moves
    // to the next. A rank past the last limit gets the position after the end, for which REWARDS
    // has its extra row.
    return static_cast<int>(std::ranges::lower_bound(RANK_PLACEMENTS, rank) - RANK_PLACEMENTS.begin());
}

std::string RankBandName(int rank) {
    return RankPlacementCategories().at(RankBand(rank));
}

int WeeklyPatentAmount(int band) {
    // Throws for a band outside the table, so a rank must go through RankBand first.
    return REWARDS.at(band).amount;
}

CardIds DrawWeeklyPatents(int band) {
    // Each call draws from a new deck, so two draws for one band may differ. Band 7, for example,
    // asks for 4 Special cards.
    return CardDeck().Draw(REWARDS.at(band).category, REWARDS.at(band).amount);
}

WeeklyResults WeeklyResults::Read(const Json& record) {
    WeeklyResults results;
    results.weekId = AsText(record.at("weekly_id"));
    for (std::size_t i = 0; i < WEEKLY_CATEGORIES.size(); ++i) {
        results.placements[i] = findPlacement(record, WEEKLY_CATEGORIES[i].name);
        results.top10[i] = readTopTen(record, WEEKLY_CATEGORIES[i].name);
    }
    results.totalWeeklyPoints = AsInt(record.at("totalWeeklyPoints"));
    return results;
}

EventResults EventResults::Read(const Json& record) {
    return {.eventId = AsText(record.at("event_id")),
            .eventCode = AsText(record.at("event_code")),
            .profits = readPlacement(record.at("ranks").at("profits")),
            .milestones = findPlacement(record, "milestones"),
            .topProfits = readTopTen(record, "profits"),
            .topMilestones = readTopTen(record, "milestones"),
            .totalWeeklyPoints = AsInt(record.at("totalWeeklyPoints"))};
}

}  // namespace game
