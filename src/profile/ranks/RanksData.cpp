/*
 * Turns leaderboard replies into sorted rows and joins them to those already held. A reply is read
 * in full before the board is touched, so one that throws while being read leaves rows and span as
 * they were.
 */
#include "profile/ranks/RanksData.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/ranks/RankingType.h"

#include <algorithm>

namespace game {
namespace {

using engine::AsInt;
using engine::Json;

double valueOf(const Json& row) {
    using enum RankingType;
    // The first key found wins, so this order matters if a row carries several.
    for (const RankingType type : {Score, Resets, FamilyResets, WeeklyPoints, WeeklyScore, WeeklyResets,
                                   WeeklyFamilyResets, EventProfits, EventMilestones}) {
        const auto member = row.find(NamesOf(type).requestKey);
        if (member == row.end()) continue;
        // The text "inf" is shown as 0 instead of being parsed as a number.
        const double value = *member == "inf" ? 0 : engine::AsDouble(*member);
        // The server counts milestones from 0.
        return type == EventMilestones ? value + 1 : value;
    }
    engine::LogError("Uknown score variable");
    return 0;
}

}  // namespace

void RanksData::Merge(const Json& rankings) {
    const int target = AsInt(rankings.at("target"));
    const int first = AsInt(rankings.at("minRank"));
    const int last = AsInt(rankings.at("maxRank"));
    if (first < 1 || last < first) throw std::invalid_argument("The rows span no ranks");

    std::vector<RankInfo> fresh;
    for (const Json& row : rankings.at("users")) {
        const int rank = AsInt(row.at("rank"));
        // Tested against the span before this reply. Holding 10 to 30, a reply for 25 to 45 adds
        // 31 to 45, and the span becomes 10 to 45. An empty board's reversed limits let any rank
        // through.
        if (rank >= RankMin && rank <= RankMax) continue;
        fresh.push_back({rank, engine::AsText(row.at("username")), valueOf(row), AsInt(row.at("online")) == 1});
    }

    std::ranges::move(fresh, std::back_inserter(Ranks));
    std::ranges::sort(Ranks, {}, &RankInfo::Rank);
    LastTargetRank = target;
    RankMin = std::min(RankMin, first);
    RankMax = std::max(RankMax, last);
}

}  // namespace game
