/*
 * Passes each question or report straight on to the singleton or achievement concerned and keeps
 * no state of its own. Taps and unlocked businesses are reported in every mode, spending and
 * levels only in the default one.
 */
#include "economy/businesses/BusinessSurroundings.h"

#include "core/GameManager.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/daily/DailyCalendar.h"
#include "rewards/deeds/AchievementsManager.h"

namespace game::surroundings {

double CardBoost(int businessId) {
    return CardsBoostManager::Instance().GetTotalBoost(CardTypeOfBusiness(businessId));
}

double CardDiscount(int businessId) {
    return CardsBoostManager::Instance().GetDiscount(CardTypeOfBusiness(businessId));
}

float StreakBonus() {
    return GetStreakBonusValue();
}

bool ProfitsAreRegistered() {
    return GameManager::Instance().RegisterProfits;
}

bool JustLoaded() {
    // Measured on the local clock, with the tenth second still included.
    return engine::LocalNow() - RecordLoads::Instance().lastLoadTime <= 10 * engine::TICKS_PER_SECOND;
}

void ReportTap() {
    GetAchievement(AchievementIds::Tap_Achievements).IncrementByOne();
}

void ReportUnlocked(int businessId) {
    AchievementsManager::Instance().UnlockBusiness(businessId);
}

void ReportSpending(double price) {
    if (GameManager::Instance().IsDefaultMode())
        GetAchievement(AchievementIds::Businesses_Net_Worth).AddToProgress(price);
}

void ReportLevels(int businessId, int totalLevels) {
    // Levels are reported as a total, not as an increase, so a smaller total after a reset is no
    // progress.
    if (GameManager::Instance().IsDefaultMode())
        GetAchievement(TycoonAchievement(businessId)).SetProgressIfGreater(totalLevels);
}

}  // namespace game::surroundings
