/*
 * Wraps a SQLite connection, turning error codes into exceptions and reusing compiled statements.
 * Query takes a statement from prepare, binds the values and returns Rows, which steps through the
 * results and resets the statement when destroyed, leaving it ready for the next query with the
 * same text.
 */
#include "sqlite/Database.h"

#include <sqlite3.h>

namespace sqlite {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

void check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw Error(result, sqlite3_errmsg(connection));
}

void check(int result, sqlite3_stmt* statement) {
    check(result, sqlite3_db_handle(statement));
}

}  // namespace

bool Error::IsCorruption() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// The statement belongs to the database's cache, so it is reset and not finalised. A reset keeps
// old bindings, so each query must supply every parameter.
void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    // ROW and DONE are not SQLITE_OK, so they must not reach check. After a false result do not
    // call Next again, since SQLite would start the query anew.
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(result, statement.get());
    return result == SQLITE_ROW;
}

Rows::Type Rows::TypeOf(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return Type::Integer;
        case SQLITE_FLOAT: return Type::Real;
        case SQLITE_NULL: return Type::Null;
        default: return Type::Text;
    }
}

std::int64_t Rows::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double Rows::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string Rows::Text(int column) const {
    // A null pointer stands for NULL or an empty blob. Taking the length from SQLite keeps any
    // zero bytes inside the text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))) : "";
}

void Rows::bindInteger(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement.get(), index, value), statement.get());
}

void Rows::bindReal(int index, double value) {
    check(sqlite3_bind_double(statement.get(), index, value), statement.get());
}

void Rows::bindText(int index, std::string_view value) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text.
    const char* text = value.empty() ? "" : value.data();
    check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          statement.get());
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, so it is owned before the check can
    // throw.
    connection.reset(opened);
    check(result, opened);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    // A killed process loses nothing this way; a power cut may lose the last writes, but not the file.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), connection.get());
}

void Database::CheckSoundness() {
    Rows verdict = Query("PRAGMA quick_check(1)");
    if (verdict.Next() && verdict.Text(0) != "ok") throw Error(SQLITE_CORRUPT, verdict.Text(0));
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    // A statement still part-way through its rows is left alone, and a nested query with the same
    // text gets another copy.
    for (auto [known, end] = statements.equal_range(sql); known != end; ++known) {
        if (!sqlite3_stmt_busy(known->second.get())) return known->second.get();
    }
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr),
          connection.get());
    statements.emplace(sql, statement);
    return statement;
}

int Database::changes() const {
    return sqlite3_changes(connection.get());
}

Transaction::Transaction(Database& database) : database(database) {
    // Takes the write lock now, so waiting for another writer happens here and not half-way
    // through the work.
    database.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed) return;
    try {
        database.Run("ROLLBACK");
    } catch (const Error&) {
        // Some failures, a full disk among them, have rolled back already.
    }
}

void Transaction::Commit() {
    database.Run("COMMIT");
    // Set after COMMIT has succeeded; if that throws, the destructor rolls back.
    committed = true;
}

}  // namespace sqlite
