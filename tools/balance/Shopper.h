#pragma once

#include "balance/Habits.h"
#include "economy/businesses/LevelUpSetsHandler.h"

namespace game {
class OutlawHandler;
}  // namespace game

namespace script {
class Playground;
}

namespace balance {

/// The bot's hands in the town. It goes by the prices and profits that the screen shows, and knows
/// nothing of how they are worked out. Every press takes a moment, as a person's does.
class Shopper {
public:
    Shopper(script::Playground& play, std::optional<Luxury> doesWithout) : play(play), doesWithout(doesWithout) {}

    /// Buys what pays. It saves for anything big that `patience` seconds of income would bring within
    /// reach, and hires nobody who would make a cycle longer than `longestCycle`.
    void Shop(double patience, double longestCycle);
    /// Taps the rows that have no manager and stand idle.
    void StartIdleRows();

private:
    void press(engine::Control& control);
    void moment();
    void choose(game::LevelUpSet set);

    void hireOutlaws(double longestCycle);
    bool wants(const game::OutlawHandler& outlaw, double longestCycle) const;
    void buyPioneerUpgrades();
    void buyCashUpgrades();
    void openRows();
    bool isFlush();
    void buyAllLevels();
    void buyBestLevels(double patience);

    script::Playground& play;
    std::optional<Luxury> doesWithout;
};

}  // namespace balance
