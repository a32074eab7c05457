#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Time.h"

namespace game {

class DailyLogInHandler;
class DailyRewardsWindowHandler;
struct ProgressDataHandler;

/// The rules of the daily reward. Each UTC day it may be collected once, and once more for an
/// advert. Days in a row make a streak, which a missed day breaks unless the player pays to keep
/// it. The server confirms every collect, and its count decides which day of the calendar is paid.
class DailyCheckIn : public engine::Component, public engine::Singleton<DailyCheckIn> {
public:
    static constexpr int KEEP_STREAK_COST = 100;

    DailyCheckIn();

    /// Brings the live record's daily state up to today from `newData`, which may be the live record itself.
    void checkDailyReward(const ProgressDataHandler& newData, bool showWindow);
    /// The server's word on the streak. One that a missed day has broken stays out of the record, where
    /// it would go on raising profit, and waits to be offered when the calendar next opens.
    void OnStreakReported(int days, engine::Ticks lastClaim);
    /// For when the game is erased, or the player is another: the server has no such streak to keep.
    void ForgetBrokenStreak() { brokenStreak = 0; }

private:
    void checkLiveRecord(bool showWindow);
    void moveToToday(const ProgressDataHandler& newData, bool showWindow);
    void startDay(int streak, bool showWindow);
    void offerToKeepStreak();
    void letStreakGo();
    void keepStreak();
    void requestCollect(bool isSecond);
    void onCollectReply(const engine::Json& reply, bool isSecond);
    void grantDailyReward(int consecutiveDays, bool isSecond);

    DailyLogInHandler& button;
    DailyRewardsWindowHandler& window;
    /// The days that the player may still pay to keep.
    int brokenStreak = 0;
};

}  // namespace game
