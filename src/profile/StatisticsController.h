/*
 * Declares the statistics page, which creates its labels as its fields are initialised and keeps
 * references to them for the update methods to write to.
 */
#pragma once

#include "profile/StyleController.h"

namespace game {

class MoneyHandler;

/// The profile's first tab: the player's figure, their score and what they have earned.
class StatisticsController : public engine::Component {
public:
    StatisticsController();

    void UpdateMoney(const MoneyHandler& moneyHandler);
    void UpdateResetsCount(int count);
    void UpdateUnlocksEarned(int count);
    void UpdateScore(double score);

protected:
    void OnEnable() override;

private:
    /// Gives the line's value.
    Label& addLine(const char* name, const char* key);

    // Fields are initialised in this order and before the constructor's body, so the lines are
    // added from top to bottom, and the character and the trophies button after them. addLine()
    // runs while later fields are still unset, so it must not use them.
    Label& nameText = Add<Label>("Name");
    Label& scoreText = addLine("Score", "profile_stats_score");
    Label& cashText = addLine("Cash", "profile_stats_cash");
    Label& sessionCityText = addLine("TownProfits", "profile_stats_townprofits");
    Label& areaEarningsText = addLine("AreaProfits", "profile_stats_areaprofits");
    Label& totalResetsText = addLine("Resets", "profile_stats_resets");
    Label& totalInvestorsText = addLine("Pioneers", "profile_stats_pioneers");
    Label& sacrificedText = addLine("PioneersSpent", "profile_stats_pioneersspent");
    Label& unlocksEarnedText = addLine("Unlocks", "profile_stats_unlocks");
};

}  // namespace game
