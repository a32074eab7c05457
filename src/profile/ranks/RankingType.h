#pragma once

#include <array>
#include <cstddef>

namespace game {

enum class RankingType {
    Score,
    Resets,
    FamilyResets,
    EventProfits,
    EventMilestones,
    WeeklyPoints,
    WeeklyScore,
    WeeklyResets,
    WeeklyFamilyResets,
};

/// What one leaderboard is called by the server, on its tab and over its column of values.
struct RankingNames {
    const char* requestKey;
    const char* tabKey;
    const char* columnKey;
};

inline constexpr std::array<RankingNames, 9> RANKING_NAMES{{
    {"score", "ranks_window_category_1", "ranks_window_collumn2_title_1"},
    {"resets", "ranks_window_category_2", "ranks_window_collumn2_title_2"},
    {"familyResets", "ranks_window_category_3", "ranks_window_collumn2_title_3"},
    {"event.profits", "PROFITS", "PROFITS"},
    {"event.milestones", "MILESTONES", "MILESTONES"},
    {"weeklyPoints", "ranks_window_category_4", "ranks_window_collumn2_title_4"},
    {"weekly.score", "ranks_window_category_5", "ranks_window_collumn2_title_1"},
    {"weekly.resets", "ranks_window_category_6", "ranks_window_collumn2_title_2"},
    {"weekly.familyResets", "ranks_window_category_7", "ranks_window_collumn2_title_3"},
}};

constexpr const RankingNames& NamesOf(RankingType type) {
    return RANKING_NAMES.at(static_cast<std::size_t>(type));
}

/// One of the three races of the weekly tournament.
struct WeeklyCategory {
    /// In the results, and among the record's trophies.
    const char* name;
    RankingType board;
    /// The member of "weeklyRanks" that holds the player's place so far.
    const char* rankKey;
};

inline constexpr std::array<WeeklyCategory, 3> WEEKLY_CATEGORIES{{
    {"score", RankingType::WeeklyScore, "weeklyScoreRank"},
    {"resets", RankingType::WeeklyResets, "weeklyResetsRank"},
    {"familyResets", RankingType::WeeklyFamilyResets, "weeklyFamilyResetsRank"},
}};

}  // namespace game
