#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/data/Players.h"

namespace server {

/// The boards, by the names under which the game asks for them.
namespace board {
inline constexpr const char* SCORE = "score";
inline constexpr const char* MOVES = "resets";
inline constexpr const char* FAMILY_MOVES = "familyResets";
inline constexpr const char* POINTS = "weeklyPoints";
inline constexpr const char* WEEKLY_SCORE = "weekly.score";
inline constexpr const char* WEEKLY_MOVES = "weekly.resets";
inline constexpr const char* WEEKLY_FAMILY_MOVES = "weekly.familyResets";
inline constexpr const char* EVENT_PROFITS = "event.profits";
inline constexpr const char* EVENT_MILESTONES = "event.milestones";
}  // namespace board

struct Board {
    std::string name;
    std::string season{};  ///< The id of a week or an event run; empty for a board that never ends.
};

struct Standing {
    int rank;
    PlayerId player;
    std::string name;
    double value;
    wire::Ticks lastSeen;
};

/// The leaderboards. The higher value is ahead and, among equals, whoever got there first, so no
/// two players share a rank.
class Boards {
public:
    explicit Boards(sqlite::Database& database) : database(database) {}

    /// Puts the player on the board with that value, unless they are on it.
    void Enter(const Board& board, PlayerId player, double value, wire::Ticks now);
    void Set(const Board& board, PlayerId player, double value, wire::Ticks now);
    void Add(const Board& board, PlayerId player, double gain, wire::Ticks now);
    void RaiseTo(const Board& board, PlayerId player, double value, wire::Ticks now);

    /// 0 for a player who is not on the board.
    double ValueOf(const Board& board, PlayerId player);
    std::optional<int> RankOf(const Board& board, PlayerId player);
    int Size(const Board& board);
    std::vector<Standing> Between(const Board& board, int firstRank, int lastRank);

private:
    sqlite::Database& database;
};

}  // namespace server
