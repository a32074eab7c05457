#pragma once

#include "engine/Time.h"

#include <array>
#include <span>

namespace game {

enum class RewardType { Cards, Gold, Cash, Piano, Dancer };

/// One day of the calendar.
struct DailyCheckInReward {
    RewardType reward = RewardType::Gold;
    /// Gold, or hours of profit, of the piano or of the dancer.
    float amount = 0;
    /// Random cards of each quality: Master, Plain, Special, Unique.
    std::array<int, 4> cardAmounts{};
    /// Which pack the calendar draws for them.
    int cardSpriteIndex = 0;
    bool isSpecial = false;
};

/// A streak of that many days multiplies all profit of the main game.
struct DailyRewardsDailyStreak {
    int dayEarned;
    float profitsMultiplier;
};

inline constexpr std::array<DailyRewardsDailyStreak, 3> DAILY_STREAKS{{{7, 1.25f}, {14, 1.5f}, {28, 2}}};
/// Comes with every collect, whatever the day holds.
inline constexpr int DAILY_LOGIN_FREE_GOLD = 30;

std::span<const DailyCheckInReward> DailyRewards();
/// The calendar's day, from 0, that follows that many collected days. The calendar repeats.
int CalendarDayAfter(int days);
/// Until the next UTC day.
engine::Ticks TimeToMidnight();

/// The highest tier that a streak has reached, or -1.
int FindStreakBonusIndex(int days);
float StreakMultiplier(int tier);
/// What the player's streak multiplies profit by; 1 during an event.
float GetStreakBonusValue();

}  // namespace game
