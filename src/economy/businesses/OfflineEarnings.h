#pragma once

#include "core/TimestampBonus.h"

#include <map>
#include <vector>

namespace game {

class BusinessHandler;

/// What the rows earn in one absence. The timed bonuses run out one after another, which cuts the
/// absence into stretches, and a cycle is paid at the boost of the stretch in which it ends.
class OfflineEarnings {
public:
    /// `activeBonuses` are the multipliers that the rows' profit includes now, which are taken out first.
    OfflineEarnings(engine::Ticks duration, engine::Ticks savedAt, std::vector<TimestampBonus> bonuses,
                    std::map<std::string, float> activeBonuses);

    /// `cycleEnd` is the end of the row's cycle as it was saved.
    double Of(const BusinessHandler& row, engine::Ticks cycleEnd) const;

private:
    struct Stretch {
        /// From the save.
        engine::Ticks end;
        double boost;
    };

    engine::Ticks duration;
    engine::Ticks savedAt;
    std::vector<Stretch> stretches;
    std::map<std::string, float> activeBonuses;
};

}  // namespace game
