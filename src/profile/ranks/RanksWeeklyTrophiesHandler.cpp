/*
 * Keeps the player's ranks in the weekly races and draws them as badges. A reply replaces all the
 * ranks and redraws for the board last selected, while a change of board redraws from the ranks
 * already held, without a request. Until the first reply the ranks are 0 and show the empty badge.
 */
#include "profile/ranks/RanksWeeklyTrophiesHandler.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/ranks/Results.h"
#include "rewards/trophies/Trophies.h"
#include "services/network/NetworkRequests.h"

namespace game {
namespace {

constexpr const char* NO_BADGE = "trophies/badge-none";

}  // namespace

RanksWeeklyTrophiesHandler::RanksWeeklyTrophiesHandler() {
    while (badges.Count() < std::ssize(WEEKLY_CATEGORIES)) badges.Append(NO_BADGE);
}

void RanksWeeklyTrophiesHandler::FetchWeeklyRanks() {
    NetworkRequests::Instance().RequestsScore.FetchWeeklyRanks(
        Guard([this](const engine::Json& reply) { onFetched(reply); }));
}

void RanksWeeklyTrophiesHandler::onFetched(const engine::Json& reply) {
    const engine::Json ranks = reply.value("weeklyRanks", engine::Json());
    for (std::size_t i = 0; i < WEEKLY_CATEGORIES.size(); ++i) {
        const char* key = WEEKLY_CATEGORIES[i].rankKey;
        weeklyRanksPlacements[i] = engine::IntMember(ranks, key);
    }
    UpdateWeeklyBadgesTrophiesUI(selectedRank);
}

void RanksWeeklyTrophiesHandler::UpdateWeeklyBadgesTrophiesUI(RankingType selected) {
    selectedRank = selected;
    // Hidden first and shown again only by a match below, so it stays hidden on a board that is no
    // weekly race or where the player has no rank.
    placementPanel.SetActive(false);
    for (int i = 0; i < badges.Count(); ++i) {
        const int rank = weeklyRanksPlacements[i];
        badges[i].SetSprite(rank > 0 ? fmt::format("trophies/badge-{}", RankBand(rank)) : NO_BADGE);
        if (rank <= 0 || WEEKLY_CATEGORIES[i].board != selected) continue;
        placementPanel.SetActive(true);
        placementTxt.SetText("#" + RankBandName(rank));
        trophyImg.SetSprite(PlacementTrophyIcon(WEEKLY_CATEGORIES[i].name, RankBand(rank)));
    }
}

}  // namespace game
