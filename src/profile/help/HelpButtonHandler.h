#pragma once

#include "engine/widgets/Button.h"

namespace game {

enum class HelpIds { Businesses, Profit_Multipliers, Outlaws, Upgrades, Deeds_N_DailyLogIn, Family };

/// A question mark that opens the profile at one of its help pages. A WindowFrame shows it when it is named "Help".
class HelpButtonHandler : public engine::Button {
public:
    explicit HelpButtonHandler(HelpIds helpId);
};

}  // namespace game
