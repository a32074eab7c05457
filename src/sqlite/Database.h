#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

class Error : public std::runtime_error {
public:
    Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The file is damaged or is no database, as opposed to being out of reach for now.
    bool IsCorruption() const;

private:
    int code;
};

/// The rows of a running query. Call Next before reading the first.
class Rows {
public:
    enum class Type { Integer, Real, Text, Null };

    bool Next();
    Type TypeOf(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : statement(statement) {}

    template <class T>
    void bind(int index, const T& value) {
        if constexpr (std::is_integral_v<T>) {
            bindInteger(index, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            bindReal(index, value);
        } else {
            bindText(index, value);
        }
    }
    void bindInteger(int index, std::int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> statement;
};

/// A connection in write-ahead mode. Values reach a statement only as bound parameters, statements
/// are compiled once, and every failure is thrown as an Error.
class Database {
public:
    /// ":memory:" gives a database that lasts as long as this object.
    explicit Database(const std::string& path);

    /// Runs several statements that take no parameters, such as a schema.
    void RunScript(const char* sql);

    /// Reads the whole file, and throws if any of it is damaged.
    void CheckSoundness();

    template <class... Values>
    Rows Query(std::string_view sql, const Values&... values) {
        Rows rows(prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement for its effect, and gives the number of rows it changed.
    template <class... Values>
    int Run(std::string_view sql, const Values&... values) {
        Query(sql, values...).Next();
        return changes();
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(std::string_view sql);
    int changes() const;

    std::unique_ptr<sqlite3, Close> connection;
    std::multimap<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements;
};

/// Everything between construction and Commit happens whole or not at all.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
    bool committed = false;
};

}  // namespace sqlite
