#pragma once

#include "engine/JsonFwd.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/List.h"
#include "profile/ranks/RankingType.h"
#include "ui/text/Label.h"

namespace game {

/// How the player stands in the week's three races: a badge for each, and for the one whose board
/// is open the trophy that their place would win.
class RanksWeeklyTrophiesHandler : public engine::Node {
public:
    RanksWeeklyTrophiesHandler();

    void FetchWeeklyRanks();
    void UpdateWeeklyBadgesTrophiesUI(RankingType selected);

private:
    void onFetched(const engine::Json& reply);

    engine::List<engine::Image>& badges = Add<engine::List<engine::Image>>("Badges");
    engine::Node& placementPanel = AddHidden("Placement");
    Label& placementTxt = placementPanel.Add<Label>("Band");
    engine::Image& trophyImg = placementPanel.Add<engine::Image>("Trophy");

    /// By WEEKLY_CATEGORIES; 0 where the player has no place.
    std::array<int, WEEKLY_CATEGORIES.size()> weeklyRanksPlacements{};
    RankingType selectedRank = RankingType::Score;
};

}  // namespace game
