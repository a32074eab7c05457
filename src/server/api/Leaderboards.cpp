/*
 * Passes scores to the tournament and reads ranks and rows back from the stored boards. A request
 * names its board by a text, which boardNamed turns into a name and, for weekly and event boards,
 * a season. Fetch then settles on a target rank and sends the rows around it.
 */
#include "server/api/Leaderboards.h"

#include <algorithm>

namespace server {
namespace {

// Counts the rows on either side of the target, so a page holds at most 101.
constexpr int MAX_RANGE = 50;

// Up to here a double holds every whole number.
constexpr double MAX_WHOLE_NUMBER = 9e15;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

Json row(const Board& board, const Standing& standing, wire::Ticks now) {
    // Capped first, because casting a double beyond the range of the integer is undefined. A value
    // of 1e20 becomes 9e15, no longer equals itself and is sent as a double, as is 2.5, which is
    // cut to 2; 1500.0 goes out as 1500.
    const auto whole = static_cast<std::int64_t>(std::min(standing.value, MAX_WHOLE_NUMBER));
    return {{"rank", standing.rank},
            {"username", standing.name},
            {board.name, static_cast<double>(whole) == standing.value ? Json(whole) : Json(standing.value)},
            {"online", IsOnline(standing.lastSeen, now) ? 1 : 0}};
}

}  // namespace

void Leaderboards::SubmitScore(Call& call) {
    tournament.CountScore(call.player, call.Amount("score"), call.now);
    // The score must be counted first, since value() throws if the player has no rank.
    call.reply["scoreRank"] = store.boards.RankOf({board::SCORE}, call.player).value();
}

void Leaderboards::Fetch(Call& call) {
    const Board board = boardNamed(call.Text("rankingType"), call.now);
    const int range = std::clamp(call.Integer("range"), 0, MAX_RANGE);
    // Comes before the size and the ranks are read, so that they reflect whatever it changes.
    tournament.Enrol(call.player, call.now);

    // Set at once, so an empty board is answered with an empty object.
    Json& rankings = call.reply["rankings"] = Json::object();
    const int size = store.boards.Size(board);
    if (size == 0) return;

    // The game pages on until the target is the first or the last row that it has.
    const int target = std::clamp(wantedRank(call, board), 1, size);
    // The page is cut at the ends, not shifted: target 3 with range 10 on a board of 8 gives rows
    // 1 to 8.
    const int first = std::max(target - range, 1);
    const int last = std::min(target + range, size);
    rankings = {{"target", target}, {"minRank", first}, {"maxRank", last}};
    for (const Standing& standing : store.boards.Between(board, first, last)) {
        rankings["users"].push_back(row(board, standing, call.now));
    }
}

void Leaderboards::WeeklyRanks(Call& call) {
    Json& ranks = call.reply["weeklyRanks"] = Json::object();
    for (const auto& [member, name] :
         {std::pair("weeklyScoreRank", board::WEEKLY_SCORE), std::pair("weeklyResetsRank", board::WEEKLY_MOVES),
          std::pair("weeklyFamilyResetsRank", board::WEEKLY_FAMILY_MOVES)}) {
        const Board board = boardNamed(name, call.now);
        // A player with nothing on the board gets no member for it.
        if (store.boards.ValueOf(board, call.player) > 0)
            ranks[member] = store.boards.RankOf(board, call.player).value();
    }
}

Board Leaderboards::boardNamed(std::string_view name, wire::Ticks now) const {
    using namespace board;
    if (isOneOf(name, {SCORE, MOVES, FAMILY_MOVES, POINTS})) return {std::string(name)};
    if (isOneOf(name, {WEEKLY_SCORE, WEEKLY_MOVES, WEEKLY_FAMILY_MOVES})) return {std::string(name), WeekAt(now).id};
    if (!isOneOf(name, {EVENT_PROFITS, EVENT_MILESTONES})) throw BadRequest("There is no such ranking");
    // The run may be over, so an event's final standings can still be fetched.
    const auto run = config.calendar.LatestRunAt(now);
    return {std::string(name), run ? run->id : ""};
}

// A rank from the call is returned unchecked, and Fetch brings it within the board. A player
// without a rank leads to the top row.
int Leaderboards::wantedRank(const Call& call, const Board& board) {
    if (call.Text("username").empty()) return call.Integer("rank");
    // The game asks by its own player's name, which may have been changed on another device.
    const PlayerId named = store.players.FindByName(call.Text("username"));
    return store.boards.RankOf(board, named != NOBODY ? named : call.player).value_or(1);
}

}  // namespace server
