/*
 * Keeps the leaderboards in the scores table, with one row for a player on a board in a season.
 * Add and RaiseTo read the old value and hand the new one to Set, which stores it with the time it
 * was reached. Ranks are not stored: RankOf and Between both work them out from value, then time,
 * then player id, and must keep to the same order.
 */
#include "server/data/Boards.h"

#include <algorithm>

namespace server {

void Boards::Enter(const Board& board, PlayerId player, double value, wire::Ticks now) {
    database.Run("INSERT OR IGNORE INTO scores VALUES (?, ?, ?, ?, ?)", board.name, board.season, player, value, now);
}

// A value equal to the stored one leaves the row alone, so the player keeps the earlier time and
// with it the place among equals.
void Boards::Set(const Board& board, PlayerId player, double value, wire::Ticks now) {
    database.Run(
        "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT DO UPDATE SET value = ?4, reached = ?5 WHERE value != ?4",
        board.name, board.season, player, value, now);
}

// A player who is not on the board starts from 0, so even a gain of 0 enters them.
void Boards::Add(const Board& board, PlayerId player, double gain, wire::Ticks now) {
    Set(board, player, ValueOf(board, player) + gain, now);
}

void Boards::RaiseTo(const Board& board, PlayerId player, double value, wire::Ticks now) {
    Set(board, player, std::max(ValueOf(board, player), value), now);
}

double Boards::ValueOf(const Board& board, PlayerId player) {
    auto row = database.Query("SELECT value FROM scores WHERE board = ? AND season = ? AND player = ?", board.name,
                              board.season, player);
    return row.Next() ? row.Real(0) : 0;
}

std::optional<int> Boards::RankOf(const Board& board, PlayerId player) {
    // Counts the rows ahead and the player's own, so the best rank is 1. With 70, 50 reached at
    // time 10 and 50 reached at time 20, the ranks are 1, 2 and 3.
    auto row = database.Query(
        "SELECT (SELECT count(*) FROM scores other"
        "        WHERE other.board = own.board AND other.season = own.season AND other.value >= own.value"
        "        AND (other.value > own.value OR (other.reached, other.player) <= (own.reached, own.player)))"
        " FROM scores own WHERE own.board = ? AND own.season = ? AND own.player = ?",
        board.name, board.season, player);
    return row.Next() ? std::optional(static_cast<int>(row.Integer(0))) : std::nullopt;
}

int Boards::Size(const Board& board) {
    auto row = database.Query("SELECT count(*) FROM scores WHERE board = ? AND season = ?", board.name, board.season);
    return row.Next() ? static_cast<int>(row.Integer(0)) : 0;
}

std::vector<Standing> Boards::Between(const Board& board, int firstRank, int lastRank) {
    // Ranks 11 to 20 become LIMIT 10 OFFSET 10. SQLite takes a negative LIMIT as no limit, so
    // lastRank must not be below firstRank - 1.
    auto rows = database.Query(
        "SELECT player, name, value, last_seen FROM scores JOIN players ON players.id = player"
        " WHERE board = ? AND season = ? ORDER BY value DESC, reached, player LIMIT ? OFFSET ?",
        board.name, board.season, lastRank - firstRank + 1, firstRank - 1);
    std::vector<Standing> standings;
    for (int rank = firstRank; rows.Next(); ++rank) {
        standings.push_back({rank, rows.Integer(0), rows.Text(1), rows.Real(2), rows.Integer(3)});
    }
    return standings;
}

}  // namespace server
