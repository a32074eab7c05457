/*
 * Pays out one calendar day. PayDailyReward first grants the gold that comes with every collect,
 * then hands the day's own reward to the system that owns its kind. It keeps no note of what was
 * paid, so each call pays again and the caller must see to it that a collect is paid once.
 */
#include "rewards/daily/DailyPayout.h"

#include "core/MoneyHandler.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/GoldBoosters.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

// The place in cardAmounts is the card quality, so {0, 2, 0, 1} asks for two cards of quality 1
// and one of quality 3. A grant that yields no card is left out of both the count and the
// showcase.
void payCards(const DailyCheckInReward& reward) {
    CardIds granted;
    for (int quality = 0; quality < std::ssize(reward.cardAmounts); ++quality) {
        for (int card = 0; card < reward.cardAmounts[quality]; ++card) {
            const auto id = CardGrants::Instance().GrantRandomCard(static_cast<CardQualityType>(quality));
            if (id) granted.push_back(*id);
        }
    }
    const int count = static_cast<int>(granted.size());
    AnalyticsManager::Instance().LogEvent("card_gain_from_daily_login", "cardsGained", count);
    AnalyticsManager::Instance().LogEvent("cards_sum_gained", "cardAmount", count);
    EarnedCardsShowcaseManager::Instance().ShowCards(granted);
}

void payGold(int gold) {
    ShopManager::Instance().GrantFreeGold(gold);
    // Logs the whole gain, with the gold that PayDailyReward has already granted: a day of 50 gold
    // is logged as 80.
    AnalyticsManager::Instance().LogEvent("gold_from_daily_login", "goldEarned", DAILY_LOGIN_FREE_GOLD + gold);
}

}  // namespace

void PayDailyReward(const DailyCheckInReward& reward) {
    PlaySound("reward");
    ShopManager::Instance().GrantFreeGold(DAILY_LOGIN_FREE_GOLD);
    // The fraction is dropped, so an amount of 2.5 pays 2.
    const int whole = static_cast<int>(reward.amount);
    switch (reward.reward) {
        case RewardType::Cards: return payCards(reward);
        case RewardType::Gold: return payGold(whole);
        case RewardType::Cash: return MoneyHandler::Instance().AddCash(GoldBoosters::GetMakeItRainProfit(whole));
        // Hours become seconds here and ticks for the dancer below: 2 hours are 7200 seconds.
        case RewardType::Piano: return ProfitBoosterHandler::Instance().ActivateBooster(whole * 3600, true);
        case RewardType::Dancer: return AdsPanelHandler::Instance().AddBonusTicks(whole * engine::TICKS_PER_HOUR);
    }
}

}  // namespace game
