/*
 * Carries the daily reward from one UTC day to the next and turns a confirmed collect into a
 * payout. A tap on the town button and the passing of midnight both lead to checkDailyReward,
 * where the age of the last collect decides whether the streak goes on, breaks or stands as it is.
 * A collect goes from the window to the server and comes back to onCollectReply, which updates the
 * window and pays by the server's count. The steps share the live progress record and
 * brokenStreak, a lost streak that may still be bought back.
 */
#include "rewards/daily/DailyCheckIn.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Json.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "profile/help/HelpButtonHandler.h"
#include "rewards/cards/ShopPack.h"
#include "rewards/daily/DailyLogInHandler.h"
#include "rewards/daily/DailyPayout.h"
#include "rewards/daily/DailyRewardsWindowHandler.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/network/NetworkRequests.h"
#include "store/ShopManager.h"
#include "ui/popups/BuyPopUps.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// When the player last declined to keep a streak. Until the next collect, every login reports it again.
constexpr const char* STREAK_DECLINED_PREF = "STREAK_DECLINED_TS";

ProgressDataHandler& record() {
    return GameManager::Instance().progressData;
}

/// In calendar days, so that a minute across midnight is one.
engine::Ticks daysSince(engine::Ticks moment) {
    // Each moment is cut to its day before the subtraction, so 00:01 and 23:59 of one day give 0.
    // A moment on a later day than the clock's gives a negative count, which moveToToday handles
    // apart.
    return engine::Now() / engine::TICKS_PER_DAY - moment / engine::TICKS_PER_DAY;
}

bool wasDeclinedSince(engine::Ticks lastClaim) {
    const engine::Ticks declined = engine::Prefs().GetLong(STREAK_DECLINED_PREF);
    // A refusal holds only for the streak it was given for, as a later collect moves lastClaim
    // past it. One dated ahead of the clock is ignored.
    return lastClaim < declined && declined <= engine::Now();
}

void clearCollected() {
    record().dailyRewardsCollected = false;
    record().dailyRewardsCollectedSecond = false;
}

void resetDay() {
    ShopPack::ResetDailyPurchases();
    GameManager::Instance().UpdatePatentDailyPurchasesEvent.Raise();
    GameManager::Instance().requestedLogInToday = false;
    CloudSync::Instance().requestLogIn(nullptr, true);
}

void showRefusal(const engine::Json& reply) {
    PopUpManager& popUps = PopUpManager::Instance();
    popUps.ShowPopUp(reply.contains("collectedOn")
                         ? GetText("dailyreward_error_date", {engine::AsText(reply.at("collectedOn"))})
                         : GetText("dailyreward_error_generic"));
    popUps.MakeNotice("ok_generic_caps_exclamation");
}

}  // namespace

DailyCheckIn::DailyCheckIn()
    : button(Add<DailyLogInHandler>("Button")), window(Add<DailyRewardsWindowHandler>("Window")) {
    button.dailyLoginBtn.SetAction([this] { checkLiveRecord(true); });
    window.Add<HelpButtonHandler>("Help", HelpIds::Deeds_N_DailyLogIn);
    // Midnight brings the record up to date without opening the window; a tap on the button does
    // both.
    button.EnableDailyEvent.Subscribe(*this, [this] { checkLiveRecord(false); });
    window.CollectEvent.Subscribe(*this, [this] { requestCollect(false); });
    window.CollectSecondEvent.Subscribe(*this, [this] { requestCollect(true); });
}

void DailyCheckIn::checkLiveRecord(bool showWindow) {
    checkDailyReward(record(), showWindow);
}

void DailyCheckIn::checkDailyReward(const ProgressDataHandler& newData, bool showWindow) {
    // Read before moveToToday, which can change the streak in the record. Outside an event, a
    // 7-day streak that breaks takes the multiplier from 1.25 to 1, and profits must then be
    // worked out anew.
    const float bonusBefore = GetStreakBonusValue();
    moveToToday(newData, showWindow);
    // After the calendar, so as to lie over it.
    if (showWindow && brokenStreak > 0 && engine::Network().IsReachable()) offerToKeepStreak();
    if (GetStreakBonusValue() != bonusBefore) BusinessesManager::Instance().CalculateCostsAndProfits();

    button.ChangeIsCollected(record().dailyRewardsCollected && record().dailyRewardsCollectedSecond);
    // Must come before the launch timestamp is updated: newData may be the live record, whose old
    // launch day would then be gone. A second launch on the same day adds nothing.
    if (daysSince(newData.dailyGameLaunchLastLogIn) > 0) GetAchievement(AchievementIds::Always_Here).IncrementByOne();
    record().UpdateDailyGameLaunchTimestamp();
}

void DailyCheckIn::moveToToday(const ProgressDataHandler& newData, bool showWindow) {
    // Copied out first, since newData may be the very record that the branches below rewrite. A
    // negative saved streak counts as none.
    const int streak = std::max(newData.dailyRewardsDays, 0);
    const engine::Ticks days = daysSince(newData.dailyRewardsLastLogIn);
    if (days < 0) {
        // By this clock the last collect lies in the future. The streak starts over, but no window
        // opens and the daily purchases are not reset.
        record().UpdateDailyRewardTimestamp(0);
        clearCollected();
    } else if (days == 0) {
        const bool collected = record().dailyRewardsCollected = newData.dailyRewardsCollected;
        const bool collectedSecond = record().dailyRewardsCollectedSecond = newData.dailyRewardsCollectedSecond;
        record().UpdateDailyRewardTimestamp(streak, newData.dailyRewardsLastLogIn);
        if (showWindow && !(collected && collectedSecond)) window.ShowWindow(streak, collected, collectedSecond);
    } else if (days == 1) {
        startDay(streak, showWindow);
    } else {
        // Noted before startDay(0) wipes it from the record. A streak of 9 last collected three
        // days ago leaves 9 here, and the calendar opens with 0.
        if (showWindow && streak > 0) brokenStreak = streak;
        startDay(0, showWindow);
    }
}

void DailyCheckIn::startDay(int streak, bool showWindow) {
    record().UpdateDailyRewardTimestamp(streak);
    if (showWindow) window.ShowWindow(streak, false, false);
    clearCollected();
    resetDay();
}

void DailyCheckIn::OnStreakReported(int days, engine::Ticks lastClaim) {
    const bool isBroken = daysSince(lastClaim) > 1;
    brokenStreak = isBroken && !wasDeclinedSince(lastClaim) ? days : 0;
    // A broken streak is stored as 0 and dated now, so that moveToToday finds the current day and
    // not the same break again. An unbroken one keeps the day of its claim, to which the flags
    // below belong: if that was yesterday, startDay clears them.
    record().UpdateDailyRewardTimestamp(isBroken ? 0 : days, isBroken ? engine::Now() : lastClaim);
    record().dailyRewardsCollected = record().dailyRewardsCollectedSecond = !isBroken;
    BusinessesManager::Instance().CalculateCostsAndProfits();
}

void DailyCheckIn::offerToKeepStreak() {
    const TextValues values{std::to_string(brokenStreak), std::to_string(KEEP_STREAK_COST)};
    PopUpCostHandler& popUp = PopUpManager::Instance().ShowCostBuyPopUp(
        Guard([this] { keepStreak(); }), Guard([this] { letStreakGo(); }), GetText("daily_login_missed_popup_title"),
        GetText("daily_login_missed_popup_description", values), KEEP_STREAK_COST);
    // A no is for good, so a stray tap must not say it.
    popUp.DisableClickOnFade();
}

void DailyCheckIn::letStreakGo() {
    PopUpManager::Instance().CloseCostPopUp();
    brokenStreak = 0;
    engine::Prefs().SetLong(STREAK_DECLINED_PREF, engine::Now());
}

void DailyCheckIn::keepStreak() {
    PopUpManager::Instance().CloseCostPopUp();
    // Without enough gold nothing is sent and brokenStreak is kept, so the offer can return when
    // the calendar next opens.
    if (ShopManager::Instance().CurrentGold() < KEEP_STREAK_COST) return ShopManager::Instance().OfferShop();
    // The reply puts the streak back in the record, as last collected yesterday.
    NetworkRequests::Instance().RequestsPlayer.ResetDaily(Guard([this](const engine::Json&) {
        // Gold is taken on the reply, not when the request is sent. Saving comes last, to include
        // both the payment and the refreshed day.
        ShopManager::Instance().UseUpGold(KEEP_STREAK_COST);
        checkLiveRecord(window.IsVisible());
        GameManager::Instance().saveCurrentState();
    }));
}

void DailyCheckIn::requestCollect(bool isSecond) {
    if (!engine::Network().IsReachable()) {
        RequestsData::showNoInternetPopUp();
        window.EnableCollectButton();
        return;
    }
    NetworkRequests::Instance().RequestsPlayer.Collect(
        Guard([this, isSecond](const engine::Json& reply) { onCollectReply(reply, isSecond); }));
}

void DailyCheckIn::onCollectReply(const engine::Json& reply, bool isSecond) {
    window.EnableCollectButton();
    if (!reply.contains("continuousLogin") || reply.at("continuousLogin") != true) return showRefusal(reply);

    // At least 1, because the calendar day is looked up from the count less one.
    const int count = std::max(engine::AsInt(reply.at("continuousLoginCount")), 1);
    if (isSecond) {
        window.CollectSecondReward(count);
    } else {
        window.CollectReward(count);
    }
    grantDailyReward(count, isSecond);
}

void DailyCheckIn::grantDailyReward(int consecutiveDays, bool isSecond) {
    // The count includes today, so a count of 1 pays day 0. A second collect with the same count
    // pays the same day again.
    PayDailyReward(DailyRewards()[CalendarDayAfter(consecutiveDays - 1)]);
    record().UpdateDailyRewardTimestamp(consecutiveDays);
    brokenStreak = 0;
    BusinessesManager::Instance().CalculateCostsAndProfits();
    (isSecond ? record().dailyRewardsCollectedSecond : record().dailyRewardsCollected) = true;
    // Hides the button after either collect; checkDailyReward shows it again while one of the two
    // is still open.
    button.ChangeIsCollected(true);
    GameManager::Instance().saveCurrentState();
}

}  // namespace game
