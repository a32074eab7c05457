/*
 * Creates players and finds them again by identity, name, family id or device. The lookups share
 * playerIn, which turns an empty result into NOBODY. Visits feed the day count and the online
 * status, and also create the device rows that the device states live in, so NoteVisit has to come
 * before PutInPlay or SetState for a new device.
 */
#include "server/data/Players.h"

#include "server/Text.h"

namespace server {
namespace {

// Players read family ids to each other, so the look-alikes 0, O, 1, I and L are left out.
constexpr std::string_view FAMILY_ID_ALPHABET = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
// The alphabet has 31 characters, so there are about 853 billion ids. Create still handles a
// repeated one.
constexpr std::size_t FAMILY_ID_LENGTH = 8;

// A running game posts its score every minute.
constexpr wire::Ticks ONLINE_SPAN = 3 * wire::TICKS_PER_MINUTE;

// These words are stored in the identities table. Changing one would cut off the rows already
// written with it.
std::string_view nameOf(Identity kind) {
    switch (kind) {
        case Identity::Device: return "device";
        case Identity::GamesService: return "games service";
        case Identity::Social: return "social";
        case Identity::Account: return "account";
    }
    return {};
}

PlayerId playerIn(sqlite::Rows rows) {
    return rows.Next() ? rows.Integer(0) : NOBODY;
}

}  // namespace

// The absolute difference lets a time slightly ahead of now count as online. A gap of exactly
// three minutes is offline.
bool IsOnline(wire::Ticks lastSeen, wire::Ticks now) {
    return std::abs(now - lastSeen) < ONLINE_SPAN;
}

PlayerId Players::Create() {
    std::string familyId;
    do {
        // A family id that is already taken inserts no row, and the loop draws another.
        familyId = RandomText(FAMILY_ID_ALPHABET, FAMILY_ID_LENGTH);
    } while (database.Run("INSERT OR IGNORE INTO players (family_id) VALUES (?)", familyId) == 0);
    // The default name contains the row's id, which exists only after the insert: player 42
    // becomes Pioneer42.
    database.Run("UPDATE players SET name = ? || id WHERE family_id = ?", DEFAULT_NAME, familyId);
    return FindByFamilyId(familyId);
}

Player Players::Get(PlayerId id) {
    auto row = database.Query(
        "SELECT family_id, name, parent, (SELECT count(*) FROM players WHERE parent = ?1), active_days, last_seen,"
        " device_in_play, delete_at FROM players WHERE id = ?1",
        id);
    if (!row.Next()) return {};
    // The type of delete_at is checked first, so that a missing deletion time stays apart from a
    // time of 0.
    return {.id = id,
            .familyId = row.Text(0),
            .name = row.Text(1),
            .parent = row.Integer(2),
            .children = static_cast<int>(row.Integer(3)),
            .activeDays = static_cast<int>(row.Integer(4)),
            .lastSeen = row.Integer(5),
            .deviceInPlay = row.Text(6),
            .deleteAt = row.TypeOf(7) == sqlite::Rows::Type::Null ? std::nullopt : std::optional(row.Integer(7))};
}

PlayerId Players::Find(Identity kind, std::string_view key) {
    return playerIn(database.Query("SELECT player FROM identities WHERE kind = ? AND key = ?", nameOf(kind), key));
}

PlayerId Players::FindByName(std::string_view name) {
    // The name column is declared NOCASE, so the match ignores the case of ASCII letters.
    return playerIn(database.Query("SELECT id FROM players WHERE name = ?", name));
}

PlayerId Players::FindByFamilyId(std::string_view familyId) {
    return playerIn(database.Query("SELECT id FROM players WHERE family_id = ?", familyId));
}

PlayerId Players::LastOn(std::string_view device) {
    return playerIn(database.Query("SELECT last_player FROM devices WHERE id = ?", device));
}

void Players::Link(Identity kind, std::string_view key, PlayerId player) {
    database.Run("REPLACE INTO identities VALUES (?, ?, ?)", nameOf(kind), key, player);
}

std::string Players::KeyOf(PlayerId player, Identity kind) {
    // The table allows several keys of one kind for a player. The query sets no order, so which of
    // them comes back is not fixed.
    auto row = database.Query("SELECT key FROM identities WHERE player = ? AND kind = ?", player, nameOf(kind));
    return row.Next() ? row.Text(0) : std::string();
}

void Players::NoteVisit(PlayerId player, std::string_view device, wire::Ticks now) {
    // The comparison yields 1 or 0 and sees last_seen as it was before this update. A second visit
    // on the same day therefore adds nothing.
    database.Run("UPDATE players SET active_days = active_days + (last_seen < ?), last_seen = ? WHERE id = ?",
                 wire::StartOfDay(now), now, player);
    // A device that is already known keeps its state; a new one gets the column's default, 0,
    // which is Playing.
    database.Run("INSERT INTO devices (id, last_player) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET last_player = ?2",
                 device, player);
}

void Players::PutInPlay(PlayerId player, std::string_view device) {
    database.Run("UPDATE players SET device_in_play = ? WHERE id = ?", device, player);
    SetState(device, DeviceState::Playing);
}

DeviceState Players::StateOf(std::string_view device) {
    auto row = database.Query("SELECT state FROM devices WHERE id = ?", device);
    return row.Next() ? static_cast<DeviceState>(row.Integer(0)) : DeviceState::Playing;
}

// Changes existing rows only, so a state set for an unknown device is not kept.
void Players::SetState(std::string_view device, DeviceState state) {
    database.Run("UPDATE devices SET state = ? WHERE id = ?", static_cast<int>(state), device);
}

}  // namespace server
