#pragma once

#include "server/api/Call.h"
#include "server/data/Store.h"

namespace server {

/// Counts the days on which a player has collected the daily reward without missing one.
class DailyRewards {
public:
    explicit DailyRewards(Store& store) : store(store) {}

    void Collect(Call& call);

    /// The player pays to have the missed days forgiven.
    void KeepStreak(Call& call);

    /// The game forgets a broken streak as soon as it starts, and can offer to keep it only if it is
    /// told again. It also takes this flag to mean "collected", so it is sent at no other time.
    void ReportBrokenStreak(Call& call);

private:
    struct Streak {
        int days = 0;
        wire::Ticks lastClaim = 0;
        int claims = 0;  ///< On the day of the last claim.

        std::int64_t DaysSinceClaim(wire::Ticks now) const;
    };

    Streak read(PlayerId player);
    void write(PlayerId player, const Streak& streak);
    static void report(Call& call, const Streak& streak);

    Store& store;
};

}  // namespace server
