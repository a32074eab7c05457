#pragma once

#include "server/content/Calendar.h"
#include "server/data/Store.h"

namespace server {

/// The kinds of alert, by the numbers that the game knows.
enum class Alert { WeeklyResults = 1, EventResults = 2 };

/// Counts what players achieve on the boards, and turns each week and event run that has ended into
/// results for those who took part. There is no timer: the first request after the end does it.
class Tournament {
public:
    explicit Tournament(Store& store) : store(store) {}

    /// Puts the player on every board but the events'.
    void Enrol(PlayerId player, wire::Ticks now);

    void CountScore(PlayerId player, double score, wire::Ticks now);
    void CountMoves(PlayerId player, int town, int newMoves, wire::Ticks now);
    void CountChildMoves(PlayerId parent, int newMoves, wire::Ticks now);
    void CountEvent(PlayerId player, const EventRun& run, EventProgress progress, wire::Ticks now);

    void SettleEndedSeasons(wire::Ticks now);

private:
    struct Season {
        std::string id;
        std::string eventCode;  ///< Empty for a week.
    };

    std::optional<Season> oldestEnded(wire::Ticks now);
    void open(const Season& season, wire::Ticks end);
    void settle(const Season& season, wire::Ticks now);
    void announce(const Season& season, PlayerId player, Json results, wire::Ticks now);

    Store& store;
};

}  // namespace server
