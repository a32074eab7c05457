#pragma once

#include "engine/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/List.h"
#include "profile/ranks/OnlineMarker.h"
#include "profile/ranks/RankingType.h"
#include "profile/ranks/RanksData.h"
#include "ui/text/Label.h"

namespace game {

/// One player on a leaderboard. A tap opens their card.
class RankRowHandler : public engine::Button {
public:
    RankRowHandler();

    void UpdatePlayerData(const RankInfo& info, RankingType type);
    void HighlightBg(bool isPlayer);

private:
    Label& nameTxt = Add<Label>("Name");
    Label& scoreTxt = Add<Label>("Value");
    OnlineMarker& onlineMarker = Add<OnlineMarker>("Online");
    engine::Image& medal = Add<engine::Image>("Medal");
    std::string username;
};

/// The rows of the chosen leaderboard, from the top or from around the player. It fetches more as
/// the player nears either end, and keeps each board's rows until it is reset.
class RanksList : public engine::Component {
public:
    static constexpr int FETCH_SCORES_RANGE = 20;
    /// How near to an end the list is scrolled when the next page is fetched.
    static constexpr float BOUNDS_REQUEST = 250;

    void ResetRanks();
    /// Fetches the chosen board afresh.
    void RequestRanksByCurrentRankMode();
    /// Shows another board, from what is kept of it if that will do.
    void ChangeActiveRanks(RankingType type);

    RankingType selectedRank = RankingType::Score;
    bool requestingTopTen = false;

    /// A page has come and is shown.
    engine::Event<> FetchedEvent;

protected:
    void OnUpdate() override;

private:
    struct Request {
        int serial = 0;
        /// The player to look for; with none, the rank is the target.
        std::string username;
        int rank = 0;
    };

    RanksData& activeRanks() { return allRanks.at(static_cast<std::size_t>(selectedRank)); }
    void request(std::string username, int rank);
    void send();
    void onFetchedScores(int serial, RankingType board, const engine::Json& reply);
    bool merge(const engine::Json& reply);
    void showFirstPage();
    void showFurtherPage(int rowsAddedAbove);
    void showUpdatedRanks(int rowsAddedAbove = 0);
    void showStatus(const char* key);
    int playerIndex();

    engine::ScrollList<RankRowHandler>& rankRows = Add<engine::ScrollList<RankRowHandler>>("Rows");
    /// Says why there are no rows.
    Label& statusTxt = Add<Label>("Status");

    std::array<RanksData, RANKING_NAMES.size()> allRanks;
    /// The one request whose reply is still wanted.
    std::optional<Request> pending;
    int requestsMade = 0;
    /// Where the list stood when a page came back empty. It is not asked for again until the list moves.
    std::optional<float> fruitlessOffset;
    /// The player's rank when last seen on the score board.
    int tempCurrentRank = -1;
};

}  // namespace game
