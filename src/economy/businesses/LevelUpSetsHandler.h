#pragma once

#include "ui/widgets/TextButton.h"

namespace game {

/// How many levels a purchase buys. `max` is all that the cash allows, and `ocd` those up to the
/// row's next bonus. The numbers are saved.
enum class LevelUpSet { one, ten, hundred, max, ocd };

/// The button that steps through the buy sets.
class LevelUpSetsHandler : public TextButton, public engine::Singleton<LevelUpSetsHandler> {
public:
    LevelUpSetsHandler();

    LevelUpSet Set() const { return chosen; }
    /// Prices every row anew, even when the set is the same. A value that is no set gives `one`.
    void SetSet(LevelUpSet newSet);
    void OnClick();

private:
    LevelUpSet chosen = LevelUpSet::one;
};

}  // namespace game
