/*
 * Opens the SQLite database that the handlers share and creates its tables when it is new. The
 * version number inside the file decides between creating, accepting and refusing it. If the
 * settings allow it, a damaged file is renamed and an empty database takes its place; otherwise
 * the error goes to whoever constructs the Store. With no data folder, everything lives in memory
 * and is gone when the Store is.
 */
#include "server/data/Store.h"

#include <spdlog/spdlog.h>

#include "server/Text.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// Must equal the user_version that SCHEMA sets at its end. If SCHEMA wrote a higher number,
// openFile would refuse the file at the next start.
constexpr int SCHEMA_VERSION = 1;

// Times are ticks. Whatever belongs to a player goes when the player does.
constexpr const char* SCHEMA = R"(
    BEGIN;
    CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        family_id TEXT NOT NULL UNIQUE,
        name TEXT UNIQUE COLLATE NOCASE,
        parent INTEGER REFERENCES players ON DELETE SET NULL,
        last_seen INTEGER NOT NULL DEFAULT 0,
        active_days INTEGER NOT NULL DEFAULT 0,
        device_in_play TEXT NOT NULL DEFAULT '',
        child_moves_unpaid INTEGER NOT NULL DEFAULT 0,
        child_moves_offered INTEGER NOT NULL DEFAULT 0,
        delete_at INTEGER);
    CREATE INDEX players_by_parent ON players (parent);
    CREATE INDEX players_by_deletion ON players (delete_at);

    CREATE TABLE identities (
        kind TEXT, key TEXT,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (kind, key));
    CREATE INDEX identities_by_player ON identities (player);

    CREATE TABLE devices (
        id TEXT PRIMARY KEY,
        last_player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        state INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE accounts (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        newsletter INTEGER NOT NULL);

    CREATE TABLE saves (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        game INTEGER NOT NULL, town INTEGER NOT NULL, profits REAL NOT NULL, bought_gold INTEGER NOT NULL,
        best_town INTEGER NOT NULL, writer TEXT NOT NULL, record TEXT NOT NULL);

    CREATE TABLE erasures (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        game INTEGER NOT NULL, device TEXT NOT NULL, at INTEGER NOT NULL);

    CREATE TABLE streaks (
        player INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        days INTEGER NOT NULL, last_claim INTEGER NOT NULL, claims INTEGER NOT NULL);

    CREATE TABLE claims (
        player INTEGER REFERENCES players ON DELETE CASCADE,
        kind TEXT, key TEXT, at INTEGER NOT NULL,
        PRIMARY KEY (player, kind, key));

    CREATE TABLE receipts (
        player INTEGER REFERENCES players ON DELETE CASCADE,
        device TEXT, subject TEXT, id TEXT NOT NULL, reward TEXT NOT NULL,
        PRIMARY KEY (player, device, subject));

    CREATE TABLE scores (
        board TEXT, season TEXT,
        player INTEGER REFERENCES players ON DELETE CASCADE,
        value REAL NOT NULL, reached INTEGER NOT NULL,
        PRIMARY KEY (player, board, season));
    CREATE INDEX scores_by_rank ON scores (season, board, value DESC, reached, player);

    CREATE TABLE seasons (
        id TEXT PRIMARY KEY, event_code TEXT NOT NULL, ends INTEGER NOT NULL, settled INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX seasons_by_end ON seasons (settled, ends);

    CREATE TABLE alerts (
        id INTEGER PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        kind INTEGER NOT NULL, data TEXT NOT NULL);
    CREATE INDEX alerts_by_player ON alerts (player);

    CREATE TABLE orders (
        transaction_id TEXT PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        product TEXT NOT NULL, sandbox INTEGER NOT NULL, at INTEGER NOT NULL);

    CREATE TABLE bug_reports (
        ticket INTEGER PRIMARY KEY AUTOINCREMENT,
        player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
        email TEXT NOT NULL, app_version TEXT NOT NULL, message TEXT NOT NULL, at INTEGER NOT NULL);

    CREATE TABLE town_placements (town INTEGER PRIMARY KEY, x INTEGER NOT NULL, y INTEGER NOT NULL, tint TEXT NOT NULL);

    PRAGMA user_version = 1;
    COMMIT;
)";

// SQLite reports 0 for a database in which no version was ever set, which is how openFile
// recognises a new one.
std::int64_t schemaVersionOf(sqlite::Database& database) {
    auto version = database.Query("PRAGMA user_version");
    return version.Next() ? version.Integer(0) : 0;
}

sqlite::Database openFile(const std::string& path) {
    sqlite::Database database(path);
    const std::int64_t version = schemaVersionOf(database);
    // This is not an sqlite::Error, so the handler in open lets it through, and a file from a
    // newer server is never set aside as damaged.
    if (version > SCHEMA_VERSION) throw std::runtime_error(path + " was written by a newer version of the server");
    // The script sets the version in the same transaction as the tables. If it is cut short, the
    // version stays 0 and the next start runs it again from the beginning. Versions from 1 up to
    // SCHEMA_VERSION are taken as they are.
    if (version == 0) database.RunScript(SCHEMA);
    return database;
}

void setAside(const std::string& path) {
    // The random digits keep a later damaged file from taking the name of an earlier one.
    const std::string aside = path + ".damaged-" + RandomText("0123456789", 6);
    spdlog::error("The server's database is damaged. It is kept as {}, and a new one is started.", aside);
    // SQLite finds the -wal and -shm files by the database's name. They move along so that the new
    // database does not meet the old one's log, and the kept copy still has its own: server.db-wal
    // becomes server.db.damaged-123456-wal, for example.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // Either side file may be absent, and renaming a missing file would throw.
        if (fs::exists(path + suffix)) fs::rename(path + suffix, aside + suffix);
    }
}

sqlite::Database open(const Settings& settings) {
    // An in-memory database starts at version 0, so openFile gives it the full set of tables each
    // time.
    if (settings.dataFolder.empty()) return openFile(":memory:");
    fs::create_directories(settings.dataFolder);
    const std::string path = (settings.dataFolder / "server.db").string();
    try {
        // Declared inside the try block, so that an exception closes the database before setAside
        // renames its files. Windows would not rename them while they are open.
        sqlite::Database database = openFile(path);
        // Damage in the middle would fail every request for good, and no move west can be made without one.
        if (settings.replaceDamagedDatabase) database.CheckSoundness();
        return database;
    } catch (const sqlite::Error& error) {
        // Errors other than corruption, such as a locked file or a full disk, say nothing against
        // the data, so they are passed on and the file stays in place.
        if (!error.IsCorruption() || !settings.replaceDamagedDatabase) throw;
    }
    setAside(path);
    // This second attempt is outside the try block: if the new file fails as well, the error
    // reaches the caller instead of starting another round.
    return openFile(path);
}

}  // namespace

// The database is declared first in Store and is therefore ready before the players, saves and
// boards, which keep references to it.
Store::Store(const Settings& settings) : database(open(settings)) {}

}  // namespace server
