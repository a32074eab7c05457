/*
 * Holds the calendar of daily rewards and works out the streak bonus. Days are mapped onto the
 * calendar by wrapping round, and onto a streak tier by FindStreakBonusIndex, whose result
 * StreakMultiplier turns into a factor, with -1 standing for no tier.
 */
#include "rewards/daily/DailyCalendar.h"

#include "core/GameManager.h"

#include <algorithm>

namespace game {
namespace {

constexpr DailyCheckInReward gold(float amount) {
    return {.reward = RewardType::Gold, .amount = amount};
}

constexpr DailyCheckInReward hours(RewardType type, float amount) {
    return {.reward = type, .amount = amount};
}

constexpr DailyCheckInReward cards(int pack, std::array<int, 4> amounts, bool isSpecial = false) {
    return {.reward = RewardType::Cards, .cardAmounts = amounts, .cardSpriteIndex = pack, .isSpecial = isSpecial};
}

using enum RewardType;

// Four weeks, each ending in a special pack. No kind of reward comes more than eight times, as there
// are badges for no more levels.
// clang-format off
constexpr std::array CALENDAR{
    gold(20),  hours(Piano, 1), cards(0, {0, 2, 0, 0}), hours(Cash, 1), hours(Dancer, 2), gold(30),  cards(1, {0, 2, 1, 0}, true),
    gold(40),  hours(Piano, 2), cards(0, {0, 3, 0, 0}), hours(Cash, 2), hours(Dancer, 3), gold(50),  cards(2, {0, 2, 2, 0}, true),
    gold(60),  hours(Piano, 3), cards(1, {0, 3, 1, 0}), hours(Cash, 4), hours(Dancer, 4), gold(75),  cards(3, {0, 2, 2, 1}, true),
    gold(100), hours(Piano, 4), cards(2, {0, 3, 2, 0}), hours(Cash, 8), hours(Dancer, 6), gold(150), cards(4, {1, 2, 2, 1}, true),
};
// clang-format on

}  // namespace

std::span<const DailyCheckInReward> DailyRewards() {
    return CALENDAR;
}

int CalendarDayAfter(int days) {
    // The calendar has 28 entries and starts again after the last: day 27 gives 27, day 28 gives 0
    // and day 30 gives 2. Negative days count as 0, since % would otherwise give a negative index.
    return std::max(days, 0) % static_cast<int>(CALENDAR.size());
}

engine::Ticks TimeToMidnight() {
    // Exactly at midnight this gives a whole day, not 0.
    return engine::TICKS_PER_DAY - engine::Now() % engine::TICKS_PER_DAY;
}

int FindStreakBonusIndex(int days) {
    // Searches from the top tier down, so DAILY_STREAKS must be sorted by rising dayEarned. If the
    // tiers began at 3, 7 and 14 days, 8 days would give index 1 and 2 days would give -1.
    int tier = static_cast<int>(DAILY_STREAKS.size()) - 1;
    while (tier >= 0 && DAILY_STREAKS[tier].dayEarned > days) --tier;
    return tier;
}

float StreakMultiplier(int tier) {
    // Below the first tier the factor is 1, which leaves profits unchanged.
    return tier < 0 ? 1 : DAILY_STREAKS.at(tier).profitsMultiplier;
}

float GetStreakBonusValue() {
    const GameManager& game = GameManager::Instance();
    // Streak days count in the main game only; in an event the factor stays 1, however long the
    // streak.
    return game.IsDefaultMode() ? StreakMultiplier(FindStreakBonusIndex(game.progressData.dailyRewardsDays)) : 1;
}

}  // namespace game
