/*
 * Schedules, cancels and carries out the deletion of players, and gathers the data on one player
 * into a JSON document. A request just stores a date in delete_at, so it can be withdrawn until
 * CarryOutDeletions runs with a time that has reached it. Export sends its queries through table,
 * which turns rows into objects.
 */
#include "server/api/Privacy.h"

#include "server/content/ContentHost.h"

namespace server {
namespace {

constexpr wire::Ticks DELETION_DELAY = 14 * wire::TICKS_PER_DAY;

Json cell(const sqlite::Rows& row, int column, std::string_view name) {
    // Times are stored as plain integers, so the member name has to tell them apart. A column
    // given the name "date" must hold ticks.
    if (name == "date") return wire::FormatDateTime(row.Integer(column));
    switch (row.TypeOf(column)) {
        case sqlite::Rows::Type::Integer: return row.Integer(column);
        case sqlite::Rows::Type::Real: return row.Real(column);
        default: return row.Text(column);
    }
}

}  // namespace

void Privacy::RequestDeletion(Call& call) {
    // Asking again does not put the deletion off: a request on day 0 and another on day 10 still
    // leave it due on day 14.
    const wire::Ticks deleteAt = store.players.Get(call.player).deleteAt.value_or(call.now + DELETION_DELAY);
    store.database.Run("UPDATE players SET delete_at = ? WHERE id = ?", deleteAt, call.player);
}

void Privacy::CancelDeletion(Call& call) {
    store.database.Run("UPDATE players SET delete_at = NULL WHERE id = ?", call.player);
}

void Privacy::CarryOutDeletions(wire::Ticks now) {
    // Players without a date stay, because a comparison with NULL is not true in SQL.
    store.database.Run("DELETE FROM players WHERE delete_at <= ?", now);
}

Response Privacy::Export(std::string_view device) {
    const Player player = store.players.Get(store.players.LastOn(device));
    // A device that leads to no player is answered as not found.
    if (player.id == NOBODY) return NotFound();

    JsonObject data;
    data["name"] = player.name;
    data["familyId"] = player.familyId;
    data["lastSeen"] = wire::FormatDateTime(player.lastSeen);
    data["activeDays"] = player.activeDays;
    if (player.parent != NOBODY) data["parent"] = store.players.Get(player.parent).familyId;
    if (player.deleteAt) data["toBeDeleted"] = wire::FormatDateTime(*player.deleteAt);
    // These queries list their columns, so a column added to a table later does not reach the
    // export by itself.
    data["accounts"] =
        table("SELECT email, newsletter FROM accounts WHERE player = ?", player.id, {"email", "newsletter"});
    data["identities"] = table("SELECT kind FROM identities WHERE player = ?", player.id, {"kind"});
    data["streaks"] = table("SELECT days, last_claim FROM streaks WHERE player = ?", player.id, {"days", "date"});
    data["claims"] = table("SELECT kind, key, at FROM claims WHERE player = ?", player.id, {"kind", "code", "date"});
    data["scores"] =
        table("SELECT board, season, value FROM scores WHERE player = ?", player.id, {"board", "season", "value"});
    data["orders"] = table("SELECT product, transaction_id, at FROM orders WHERE player = ?", player.id,
                           {"product", "transaction", "date"});
    data["bugReports"] = table("SELECT ticket, email, message, at FROM bug_reports WHERE player = ?", player.id,
                               {"ticket", "email", "message", "date"});
    // The save is embedded as the text it is stored as, and left out if there is none.
    if (auto record = store.saves.TextOf(player.id)) data.Embed("save", std::move(*record));
    return {200, JSON_CONTENT_TYPE, data.Text()};
}

// Names go with columns by position, so a query and its list must agree in order and length. That
// is how last_claim becomes "date" and is written as one.
Json Privacy::table(std::string_view sql, PlayerId player, std::initializer_list<const char*> names) {
    // Made an array at once, so a query without rows gives an empty list and not null.
    Json objects = Json::array();
    for (auto rows = store.database.Query(sql, player); rows.Next();) {
        Json& object = objects.emplace_back();
        int column = 0;
        for (const char* name : names) object[name] = cell(rows, column++, name);
    }
    return objects;
}

}  // namespace server
