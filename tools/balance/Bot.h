#pragma once

#include "balance/Shopper.h"
#include "script/Playground.h"

namespace balance {

/// How one town, or one milestone of an event, went.
struct Stay {
    int town = 0;
    double seconds = 0;
    /// From the arrival.
    std::optional<double> firstPurchase;
    std::optional<double> firstManager;
    /// At the end of the stay.
    double profits = 0;
    double claim = 0;
    /// False when the bot ran out of time there.
    bool finished = false;
};

/// Plays a game of its own, with no gold, adverts, gifts or boosters, and no resets within a town.
/// Between looks at the town it lets the clock jump. A number that overflows is a script::Failure.
/// The game belongs to the thread that made the bot.
class Bot {
public:
    explicit Bot(Habits habits);

    /// Edits the save so that the town before this one is done, and moves on from there. In an area's
    /// first town that leaves the game as it would be, but for the cards earned on the way.
    void SkipTo(int town);
    /// Has the server begin that event today, and joins it at the next visit. Returns the seconds that it has left.
    double JoinEvent(const std::string& code);
    /// Plays until the town's target is met, and moves on; or gives up after `limit` seconds. By then an
    /// event may be over.
    Stay PlayTown(double limit);
    bool HasSeenOutro() const { return hasSeenOutro; }

private:
    double now();
    void waitUntil(const std::function<bool()>& isDone, const std::string& complaint);
    void awaitVisit();
    double visitLeft();
    bool isReadyToMove();
    void lookAround(double elapsed, double deadline);
    void moveOn();

    Habits habits;
    script::Playground play;
    Shopper shopper;
    double visitEnd = 0;
    bool hasSeenOutro = false;
};

}  // namespace balance
