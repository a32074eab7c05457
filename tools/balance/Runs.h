#pragma once

#include "balance/Bot.h"

#include <span>

namespace balance {

/// How far a bot got with a deed.
struct DeedProgress {
    std::string name;
    double progress = 0;
    double lastGoal = 0;
};

/// One bot's way through some towns: first the plan, and then what came of it.
struct Run {
    Habits habits;
    int firstTown = 0;
    int townCount = 0;
    /// With this, the bot plays one run of that event, which counts as one town.
    std::string event = {};

    std::vector<Stay> stays = {};
    bool sawOutro = false;
    int milestoneCount = 0;
    /// Those that hang on the economy's tables.
    std::vector<DeedProgress> deeds = {};
    /// Why it ended early, if it did.
    std::string failure = {};

    double Seconds() const;
};

/// Plays them side by side, and shows the progress on the standard error stream.
void Play(std::span<Run* const> runs, int threads);

}  // namespace balance
