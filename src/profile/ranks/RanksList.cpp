#include "profile/ranks/RanksList.h"

#include "core/GameManager.h"
#include "core/InfiniteNumber.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/NumberFormat.h"
#include "engine/io/Http.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/ScoreHandler.h"
#include "services/network/NetworkRequests.h"

namespace game {
namespace {

constexpr engine::Color HIGHLIGHT_COLOR{1, 58 / 255.0f, 0, 146 / 255.0f};
constexpr engine::Color PLAIN_COLOR{1, 1, 1, 39 / 255.0f};
constexpr int MEDALS = 3;
/// A board of which no more rows than this are kept is fetched again at each visit.
constexpr int FEW_ROWS = 9;
/// A failed fetch never answers. A page that has not come by then is taken for lost, and paging may ask for it again;
/// should it come after all, it is still taken.
constexpr float SECONDS_BEFORE_ASKING_AGAIN = 5;
constexpr const char* GIVE_UP = "GiveUpOnPage";

constexpr float TOP = 1;
constexpr float MIDDLE = 0.5f;
constexpr float BOTTOM = 0;

/// Empty for a player who has none yet.
std::string playerName() {
    const std::string name = GameManager::Instance().progressData.username.value_or("");
    return name == "-" ? "" : name;
}

/// A page that an end of the board has cut short does not have the player in its middle.
float positionAround(const RanksData& page, int playerIndex) {
    constexpr int ROWS_IN_SIGHT_EACH_WAY = 4;
    const int span = page.RankMax - page.RankMin;
    if (span >= 2 * RanksList::FETCH_SCORES_RANGE) return MIDDLE;
    if (playerIndex > span / 2 + ROWS_IN_SIGHT_EACH_WAY) return BOTTOM;
    // A page of a single rank stands at an end of the board: the top when it is rank 1, else the bottom.
    if (span == 0) return page.RankMax == 1 ? TOP : BOTTOM;
    return playerIndex < span / 2 - ROWS_IN_SIGHT_EACH_WAY ? TOP : MIDDLE;
}

}  // namespace

RankRowHandler::RankRowHandler() : Button([this] { RanksManager::Instance().GetUserProfile(username); }) {}

void RankRowHandler::UpdatePlayerData(const RankInfo& info, RankingType type) {
    username = info.Username;
    nameTxt.SetLiteral(fmt::format("{}. {}", info.Rank, info.Username));
    scoreTxt.SetText(type == RankingType::EventProfits ? InfiniteNumber(info.Score).ToStringMinimal("0.##")
                                                       : engine::FormatNumber(info.Score, "n0"));
    onlineMarker.SetOnline(info.Online);
    const bool hasMedal = info.Rank >= 1 && info.Rank <= MEDALS;
    medal.SetActive(hasMedal);
    if (hasMedal) medal.SetSprite(fmt::format("trophies/badge-{}", info.Rank - 1));
}

void RankRowHandler::HighlightBg(bool isPlayer) {
    SetColor(isPlayer ? HIGHLIGHT_COLOR : PLAIN_COLOR);
}

void RanksList::ResetRanks() {
    allRanks = {};
    pending.reset();
    rankRows.DestroyChildren();
}

void RanksList::RequestRanksByCurrentRankMode() {
    activeRanks() = {.FromTheTop = requestingTopTen};
    showStatus(engine::Network().IsReachable() ? "ranks_window_loading" : "ranks_window_offline");
    if (requestingTopTen) {
        request("", 1);
    } else {
        request(playerName(), ScoreHandler::Instance().CurrentRank());
    }
}

void RanksList::ChangeActiveRanks(RankingType type) {
    activeRanks().LastNormalizedPosition = rankRows.NormalizedPosition();
    selectedRank = type;
    pending.reset();
    fruitlessOffset.reset();

    RanksData& kept = activeRanks();
    const bool playerHasMoved = type == RankingType::Score && ScoreHandler::Instance().CurrentRank() != tempCurrentRank;
    if (playerHasMoved) kept = {};
    showUpdatedRanks();
    rankRows.SetNormalizedPosition(kept.LastNormalizedPosition);
    if (std::ssize(kept.Ranks) <= FEW_ROWS || kept.FromTheTop != requestingTopTen) RequestRanksByCurrentRankMode();
}

void RanksList::OnUpdate() {
    const RanksData& ranks = activeRanks();
    if (pending || !(ranks.HasMoreAbove() || ranks.HasMoreBelow())) return;
    const engine::ScrollExtent extent = rankRows.Extent();
    if (extent.offset == fruitlessOffset) return;

    if (extent.offset < BOUNDS_REQUEST) {
        if (ranks.HasMoreAbove()) request("", ranks.RankMin - FETCH_SCORES_RANGE);
    } else if (extent.offset > extent.content - extent.viewport - BOUNDS_REQUEST) {
        if (ranks.HasMoreBelow()) request("", engine::Saturate<int>(double{FETCH_SCORES_RANGE} + ranks.RankMax));
    }
}

void RanksList::request(std::string username, int rank) {
    pending = {++requestsMade, std::move(username), rank};
    fruitlessOffset.reset();
    send();
}

void RanksList::send() {
    const ScoreRequests& requests = NetworkRequests::Instance().RequestsScore;
    const char* board = NamesOf(selectedRank).requestKey;
    const ReplyCallback onReply = Guard([this, serial = pending->serial, board = selectedRank](
                                            const engine::Json& reply) { onFetchedScores(serial, board, reply); });
    if (pending->username.empty()) {
        requests.FetchScoresByRank(onReply, board, pending->rank, FETCH_SCORES_RANGE);
    } else {
        requests.FetchScoresByUsername(onReply, board, pending->username, FETCH_SCORES_RANGE);
    }
    CancelInvoke(GIVE_UP);
    Invoke(GIVE_UP, SECONDS_BEFORE_ASKING_AGAIN, [this] { pending.reset(); });
}

void RanksList::onFetchedScores(int serial, RankingType board, const engine::Json& reply) {
    if (board != selectedRank) {
        // The player has moved on since. What they want now may have been dropped while this one waited its turn.
        if (pending && serial != pending->serial) send();
        return;
    }
    // A page that was given up on may still come, late, and is as good as the one asked for again: rows that
    // are there already are not added twice.
    pending.reset();

    const RanksData& ranks = activeRanks();
    const bool isFirstPage = ranks.Ranks.empty();
    const int formerFirst = ranks.RankMin;
    if (!merge(reply)) {
        fruitlessOffset = rankRows.Extent().offset;
        if (isFirstPage) showUpdatedRanks();
        showStatus("ranks_window_empty");
        return;
    }

    if (isFirstPage) {
        showFirstPage();
    } else {
        const auto isAbove = [formerFirst](const RankInfo& row) { return row.Rank < formerFirst; };
        showFurtherPage(static_cast<int>(std::ranges::count_if(ranks.Ranks, isAbove)));
    }
    if (const int own = playerIndex(); own >= 0 && selectedRank == RankingType::Score) {
        tempCurrentRank = ranks.Ranks[own].Rank;
        ScoreHandler::Instance().SetCurrentRank(tempCurrentRank);
    }
    FetchedEvent.Raise();
}

bool RanksList::merge(const engine::Json& reply) {
    if (!reply.contains("rankings") || reply.at("rankings").empty()) return false;
    try {
        activeRanks().Merge(reply.at("rankings"));
        return true;
    } catch (const std::exception& error) {
        engine::LogError("The rankings cannot be read: {}", error.what());
        return false;
    }
}

void RanksList::showFirstPage() {
    showUpdatedRanks();
    if (requestingTopTen) return rankRows.SetNormalizedPosition(TOP);
    const int own = playerIndex();
    rankRows.SetNormalizedPosition(positionAround(activeRanks(), std::max(own, 0)));
    if (own >= 0) rankRows.Reveal(rankRows[own]);
}

void RanksList::showFurtherPage(int rowsAddedAbove) {
    const float offset = rankRows.Extent().offset;
    showUpdatedRanks(rowsAddedAbove);
    const engine::ScrollExtent extent = rankRows.Extent();
    const float rowHeight = extent.content / static_cast<float>(activeRanks().Ranks.size());
    const float sameRows = offset + rowHeight * static_cast<float>(rowsAddedAbove);
    // The view mostly holds its place by itself, and scrolling it would stop a flick.
    if (std::abs(extent.offset - sameRows) >= 1) rankRows.ScrollTo(sameRows);
}

/// Spare rows wait, switched off, at the end of the list. New ranks at the top take theirs from
/// there, so that the rows in sight stay the ones that they were.
void RanksList::showUpdatedRanks(int rowsAddedAbove) {
    const std::vector<RankInfo>& ranks = activeRanks().Ranks;
    const int count = static_cast<int>(ranks.size());
    while (rankRows.Count() < count) rankRows.Append();
    for (int moved = 0; moved < rowsAddedAbove; ++moved) rankRows[count - 1].SetSiblingIndex(0);

    const int own = playerIndex();
    for (int i = 0; i < rankRows.Count(); ++i) {
        rankRows[i].SetActive(i < count);
        if (i >= count) continue;
        rankRows[i].UpdatePlayerData(ranks[i], selectedRank);
        rankRows[i].HighlightBg(i == own);
    }
    statusTxt.SetActive(false);
}

void RanksList::showStatus(const char* key) {
    statusTxt.SetKey(key);
    statusTxt.SetActive(rankRows.Count() == 0 || !rankRows[0].IsActive());
}

/// -1 when the player is not among the rows.
int RanksList::playerIndex() {
    const std::vector<RankInfo>& ranks = activeRanks().Ranks;
    const std::string name = playerName();
    const auto found = std::ranges::find(ranks, name, &RankInfo::Username);
    return name.empty() || found == ranks.end() ? -1 : static_cast<int>(found - ranks.begin());
}

}  // namespace game
