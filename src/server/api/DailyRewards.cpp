#include "server/api/DailyRewards.h"

#include "server/Text.h"

namespace server {
namespace {

// The reward itself, and once more for an advert.
constexpr int CLAIMS_PER_DAY = 2;

// In-process our clock is the device's. A claim made with the clock a little ahead blocks the days
// up to it, but one made with a wildly wrong date must not cost the player years of rewards.
constexpr int MAX_DAYS_BLOCKED = 30;

}  // namespace

void DailyRewards::Collect(Call& call) {
    Streak streak = read(call.player);
    const std::int64_t daysSince = streak.DaysSinceClaim(call.now);
    const bool refused =
        daysSince == 0 ? streak.claims >= CLAIMS_PER_DAY : daysSince < 0 && daysSince >= -MAX_DAYS_BLOCKED;
    call.reply["continuousLogin"] = !refused;
    if (refused) {
        call.reply["collectedOn"] = FormatDate(streak.lastClaim);
        return;
    }
    if (daysSince != 0) streak = {.days = daysSince == 1 ? streak.days + 1 : 1};
    streak.lastClaim = call.now;
    ++streak.claims;
    write(call.player, streak);
    call.reply["continuousLoginCount"] = streak.days;
}

void DailyRewards::KeepStreak(Call& call) {
    Streak streak = read(call.player);
    // The game takes its gold on any successful reply.
    if (streak.days == 0 || streak.DaysSinceClaim(call.now) < 1) throw BadRequest("There is no streak to keep");
    streak.lastClaim = call.now - wire::TICKS_PER_DAY;
    write(call.player, streak);
    report(call, streak);
}

void DailyRewards::ReportBrokenStreak(Call& call) {
    const Streak streak = read(call.player);
    if (streak.days > 0 && streak.DaysSinceClaim(call.now) > 1) report(call, streak);
}

std::int64_t DailyRewards::Streak::DaysSinceClaim(wire::Ticks now) const {
    return now / wire::TICKS_PER_DAY - lastClaim / wire::TICKS_PER_DAY;
}

DailyRewards::Streak DailyRewards::read(PlayerId player) {
    auto row = store.database.Query("SELECT days, last_claim, claims FROM streaks WHERE player = ?", player);
    if (!row.Next()) return {};
    return {static_cast<int>(row.Integer(0)), row.Integer(1), static_cast<int>(row.Integer(2))};
}

void DailyRewards::write(PlayerId player, const Streak& streak) {
    store.database.Run("REPLACE INTO streaks VALUES (?, ?, ?, ?)", player, streak.days, streak.lastClaim,
                       streak.claims);
}

void DailyRewards::report(Call& call, const Streak& streak) {
    call.reply["dailyReward"] = {{"continuousLogins", streak.days},
                                 {"lastClaim", wire::FormatDateTime(streak.lastClaim)}};
}

}  // namespace server
