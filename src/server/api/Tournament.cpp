/*
 * Keeps players' figures on lasting, weekly and event boards, and pays out each season once it has
 * ended. Every counting method first sees that its season has a row in the seasons table, since
 * settling finds seasons by that row alone. Settling reads the season's boards, gathers each
 * player's placements, adds their points to the lasting points board and stores an alert with the
 * results as JSON. Weeks and event runs take the same path, and differ in their categories, in who
 * earns a place and in whether their scores are deleted afterwards.
 */
#include "server/api/Tournament.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace server {
namespace {

/// Not a board that anyone sees: each player's score as it stood when the week began.
constexpr const char* SCORE_AT_WEEK_START = "weekly.startScore";

constexpr int TOP_LIST_LENGTH = 10;
constexpr int MAX_INT = std::numeric_limits<int>::max();

/// A board of a season, and its name in the results.
struct Category {
    const char* name;
    const char* board;
};

constexpr std::array<Category, 3> WEEKLY_CATEGORIES = {
    {{"score", board::WEEKLY_SCORE}, {"resets", board::WEEKLY_MOVES}, {"familyResets", board::WEEKLY_FAMILY_MOVES}}};
constexpr std::array<Category, 2> EVENT_CATEGORIES = {
    {{"profits", board::EVENT_PROFITS}, {"milestones", board::EVENT_MILESTONES}}};

// Takes the first band that reaches as far as the rank, so the bands must stay in rising order.
// Rank 3 gets 65, rank 4 falls to the band that ends at 10 and gets 50, and rank 501 is past them
// all and gets 5.
int pointsFor(int rank) {
    constexpr std::array<std::pair<int, int>, 8> POINTS_UP_TO_RANK = {
        {{1, 100}, {2, 80}, {3, 65}, {10, 50}, {25, 35}, {50, 25}, {100, 15}, {500, 10}}};
    for (const auto& [lastRank, points] : POINTS_UP_TO_RANK) {
        if (rank <= lastRank) return points;
    }
    return 5;
}

/// The game reads the profits as a double and every other figure as a 32-bit integer.
Json reportedValue(std::string_view boardName, double value) {
    if (boardName == board::EVENT_PROFITS) return value;
    // The board holds a milestone's index, and players count from 1.
    if (boardName == board::EVENT_MILESTONES) value += 1;
    // The cap has to come before the cast, as converting a double that is too large for an int is
    // undefined. A score of 3,000,000,000 is reported as 2,147,483,647.
    return static_cast<int>(std::min<double>(value, MAX_INT));
}

}  // namespace

void Tournament::Enrol(PlayerId player, wire::Ticks now) {
    // This runs before every count of scores and moves, so it relies on Enter leaving a value that
    // is already there alone. Otherwise each count would begin at 0 again.
    for (const char* name : {board::SCORE, board::MOVES, board::FAMILY_MOVES, board::POINTS}) {
        store.boards.Enter({name}, player, 0, now);
    }
    const Week week = WeekAt(now);
    open({.id = week.id}, week.end);
    for (const Category& category : WEEKLY_CATEGORIES) store.boards.Enter({category.board, week.id}, player, 0, now);
}

void Tournament::CountScore(PlayerId player, double score, wire::Ticks now) {
    Enrol(player, now);
    const std::string week = WeekAt(now).id;
    const Board atWeekStart{SCORE_AT_WEEK_START, week};
    // This must come before the lasting score is overwritten. The week's first count notes the
    // score from before it, and later counts keep that note: a player who stood at 500 and posts
    // 700, then 900, has gained 200, then 400.
    store.boards.Enter(atWeekStart, player, store.boards.ValueOf({board::SCORE}, player), now);
    store.boards.Set({board::SCORE}, player, score, now);
    const double gain = score - store.boards.ValueOf(atWeekStart, player);
    // A score below the one at the week's start counts as no gain: 300 after a start at 500 is
    // stored as 0, not as -200.
    store.boards.Set({board::WEEKLY_SCORE, week}, player, std::max(gain, 0.0), now);
}

void Tournament::CountMoves(PlayerId player, int town, int newMoves, wire::Ticks now) {
    Enrol(player, now);
    // The lasting board takes the town as it now stands, while the weekly one adds up the moves.
    store.boards.Set({board::MOVES}, player, town, now);
    store.boards.Add({board::WEEKLY_MOVES, WeekAt(now).id}, player, newMoves, now);
}

void Tournament::CountChildMoves(PlayerId parent, int newMoves, wire::Ticks now) {
    Enrol(parent, now);
    store.boards.Add({board::FAMILY_MOVES}, parent, newMoves, now);
    store.boards.Add({board::WEEKLY_FAMILY_MOVES, WeekAt(now).id}, parent, newMoves, now);
}

void Tournament::CountEvent(PlayerId player, const EventRun& run, EventProgress progress, wire::Ticks now) {
    // There is no Enrol for events: players get on these boards only by reporting progress, so
    // settle gives places here even for a value of 0.
    open({run.id, run.event.code}, run.end);
    store.boards.RaiseTo({board::EVENT_PROFITS, run.id}, player, progress.profits, now);
    store.boards.RaiseTo({board::EVENT_MILESTONES, run.id}, player, progress.milestone, now);
}

void Tournament::SettleEndedSeasons(wire::Ticks now) {
    // The loop ends only because each settled season is marked, which keeps it out of the next
    // query.
    while (const auto season = oldestEnded(now)) {
        settle(*season, now);
        // The season's row stays, so that a clock turned back cannot have it paid again.
        store.database.Run("UPDATE seasons SET settled = 1 WHERE id = ?", season->id);
        if (season->eventCode.empty()) store.database.Run("DELETE FROM scores WHERE season = ?", season->id);
    }
}

std::optional<Tournament::Season> Tournament::oldestEnded(wire::Ticks now) {
    auto row =
        store.database.Query("SELECT id, event_code FROM seasons WHERE settled = 0 AND ends <= ? ORDER BY ends", now);
    return row.Next() ? std::optional(Season{row.Text(0), row.Text(1)}) : std::nullopt;
}

void Tournament::open(const Season& season, wire::Ticks end) {
    // This runs on every count, so a season that is already known is written to only when its end
    // has moved. The update leaves the settled mark as it is, so a new end does not open a paid
    // season again.
    store.database.Run(
        "INSERT INTO seasons (id, event_code, ends) VALUES (?1, ?2, ?3)"
        " ON CONFLICT DO UPDATE SET ends = ?3 WHERE ends != ?3",
        season.id, season.eventCode, end);
}

void Tournament::settle(const Season& season, wire::Ticks now) {
    const bool isWeek = season.eventCode.empty();
    using Categories = std::span<const Category>;
    // Keyed by player and then by category, so that someone with places on several boards gets a
    // single alert.
    std::map<PlayerId, Json> ranks;
    Json topLists;
    for (const Category& category : isWeek ? Categories(WEEKLY_CATEGORIES) : Categories(EVENT_CATEGORIES)) {
        // The list is set up before any standing is read, so a category without places is reported
        // as an empty list and not left out.
        Json& top = topLists[category.name] = Json::array();
        // The break below needs the standings to come best first, since it drops everything after
        // the first one without a gain.
        for (const Standing& standing : store.boards.Between({category.board, season.id}, 1, MAX_INT)) {
            // Everyone is on the weekly boards, but only a gain earns a place.
            if (isWeek && standing.value <= 0) break;
            if (standing.rank <= TOP_LIST_LENGTH) top.push_back(standing.name);
            ranks[standing.player][category.name] = {{"rank", standing.rank},
                                                     {"points", reportedValue(category.board, standing.value)},
                                                     {"weeklyPoints", pointsFor(standing.rank)}};
        }
    }
    for (const auto& [player, placements] : ranks) {
        announce(season, player, {{"ranks", placements}, {"top10", topLists}}, now);
    }
}

void Tournament::announce(const Season& season, PlayerId player, Json results, wire::Ticks now) {
    int points = 0;
    // Places on different boards add up: rank 1 on one and rank 12 on another make 100 + 35 = 135
    // points.
    for (const Json& placement : results["ranks"]) points += placement["weeklyPoints"].get<int>();
    store.boards.Add({board::POINTS}, player, points, now);
    results["totalWeeklyPoints"] = points;

    const Alert kind = season.eventCode.empty() ? Alert::WeeklyResults : Alert::EventResults;
    if (kind == Alert::WeeklyResults) {
        results["weekly_id"] = season.id;
    } else {
        results["event_id"] = season.id;
        results["event_code"] = season.eventCode;
    }
    store.database.Run("INSERT INTO alerts (player, kind, data) VALUES (?, ?, ?)", player, static_cast<int>(kind),
                       Dump(results));
}

}  // namespace server
