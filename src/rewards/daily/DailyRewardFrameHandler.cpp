/*
 * Builds one frame of the calendar from its day's reward: number, icon, level badge and star. The
 * level is worked out by counting through the calendar.
 */
#include "rewards/daily/DailyRewardFrameHandler.h"

#include "ui/text/Label.h"

namespace game {
namespace {

// In the order of RewardType, whose value is the index. A new type needs its icon at the same
// place.
constexpr std::array ICONS{"daily/cards", "daily/gold", "daily/cash", "daily/piano", "daily/dancer"};
constexpr std::array CARD_ICONS{"daily/cards", "cards/pack-silver", "cards/pack-gold", "cards/pack-platinum",
                                "cards/pack-legendary"};

int countDaysOf(RewardType type, std::span<const DailyCheckInReward> days) {
    return static_cast<int>(std::ranges::count(days, type, &DailyCheckInReward::reward));
}

}  // namespace

engine::Sprite DailyRewardIcon(const DailyCheckInReward& reward) {
    if (reward.reward == RewardType::Cards) return CARD_ICONS.at(reward.cardSpriteIndex);
    return ICONS.at(static_cast<std::size_t>(reward.reward));
}

DailyRewardFrameHandler::DailyRewardFrameHandler(int day)
    : reward(DailyRewards()[day]), patentLevel(countDaysOf(reward.reward, DailyRewards().first(day + 1))) {
    const bool isLastOfItsKind = patentLevel == countDaysOf(reward.reward, DailyRewards());
    Add<Label>("Day").SetText(std::to_string(day + 1));
    Add<engine::Image>("Icon", DailyRewardIcon(reward));
    Add<engine::Image>("Level", "daily/level-" + (isLastOfItsKind ? "top" : std::to_string(patentLevel)));
    // The streak is day + 1 once this day is collected. For day 6 the tier goes from -1 at 6 days
    // to 0 at 7, so the star shows.
    Add("Star").SetActive(FindStreakBonusIndex(day + 1) != FindStreakBonusIndex(day));
    animator.SetBool("isSpecial", reward.isSpecial);
    ChangeHighlight(false);
}

}  // namespace game
