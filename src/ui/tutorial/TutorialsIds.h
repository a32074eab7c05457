#pragma once

namespace game {

/// The lessons, by the numbers under which a save lists those that are finished.
enum class TutorialsIds {
    Business1,
    Business2,
    Outlaws,
    BuySets,
    Deeds,
    Upgrades,
    Patents,
    Shop,
    Map,
    DailyReward,
    AdPatents,
    FreePatents,
    AdGirl,
    PianoBooster,
    Family,
    Ranks,
    Reset
};

}  // namespace game
