/*
 * Numbers the achievements from 0 without gaps, so that an id serves both as an index into the
 * manager's list and as the value in a save. An entry put in the middle would shift the meaning of
 * those after it.
 */
#pragma once

namespace game {

/// The values are stored in saves.
enum class AchievementIds {
    Tap_Achievements,
    Businesses_Net_Worth,
    Piano_Player,
    Businessman,
    Town_Marshal,
    Great_Founder,
    Great_Family,
    Cards_Collected,
    Unique_Cards_Collected,
    Great_Leader,
    Mayor,
    Facebook,
    Orvanel_Like,
    Always_Here,
    Perfectionist,
    Collateral_Damage_Specialist,
    Treasury_Manager,
    Advertising,
    Business_0_Tycoon,
    Business_1_Tycoon,
    Business_2_Tycoon,
    Business_3_Tycoon,
    Business_4_Tycoon,
    Business_5_Tycoon,
    Business_6_Tycoon,
    Business_7_Tycoon,
    Business_8_Tycoon,
    Business_9_Tycoon,
    Business_10_Tycoon,
    Business_11_Tycoon,
    Business_12_Tycoon,
    Business_13_Tycoon,
    Business_14_Tycoon,
    Business_15_Tycoon,
    Business_16_Tycoon,
    Business_17_Tycoon,
    Business_18_Tycoon,
    Business_19_Tycoon,
};

// Taken from the last entry, so it has to name whichever entry comes last.
inline constexpr int ACHIEVEMENT_COUNT = static_cast<int>(AchievementIds::Business_19_Tycoon) + 1;

/// The achievement for the levels of one of the main game's businesses.
constexpr AchievementIds TycoonAchievement(int businessId) {
    // Needs the tycoon entries to stay consecutive: business 3 gives Business_3_Tycoon.
    return static_cast<AchievementIds>(static_cast<int>(AchievementIds::Business_0_Tycoon) + businessId);
}

}  // namespace game
