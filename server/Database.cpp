/*
 * Runs SQL on one SQLite connection and hands the results back as owned text. The work is in
 * all(): it takes a statement from the cache behind prepared(), binds the values, steps to the end
 * and copies the rows out; first() and run() build on it. A failing status becomes an exception in
 * check(), which transact() answers with rollBack(). The connection opens without SQLite's own
 * mutex, so the lock in transact() is what keeps threads apart.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace vexhold::server {
namespace {

// An operator may be writing a notice with the sqlite3 shell while we serve.
constexpr int kBusyTimeoutMs = 5000;

// Binds one value by its type. SQLITE_STATIC makes SQLite keep the caller's pointer instead of a
// copy, so the bytes must outlive the stepping; all() finishes and clears the bindings before it
// returns.
struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(std::string_view text) const {
        // A null pointer, which an empty view may hold, would bind NULL.
        return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, blob.bytes.data(), blob.bytes.size(), SQLITE_STATIC);
    }
};

// Stands in as the deleter for a statement that the cache owns: it makes the statement ready for
// its next use, even after an exception, and drops pointers to the caller's bytes.
struct Rewind {
    void operator()(sqlite3_stmt* statement) const {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

Row currentRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // The pointer is fetched before the length, because fetching may convert a number to text
        // and so set the length. NULL gives a null pointer and length 0.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

// Gives 0 for NULL, and for text that does not start with a number.
std::int64_t Row::integer(std::size_t column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

// Cached statements are finalized first, since statements_ is declared after connection_ and so
// destroyed before it; sqlite3_close refuses a connection that still has statements.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, Access access) {
    const int flags =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually gives a handle even when opening fails, so ownership is taken before the
    // status is checked.
    connection_.reset(connection);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

std::vector<Row> Database::all(std::string_view sql, Values values) {
    const std::unique_ptr<sqlite3_stmt, Rewind> statement(prepared(sql));
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const auto& value : values) check(std::visit(Binder{statement.get(), ++index}, value));

    std::vector<Row> rows;
    int status;
    while ((status = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(currentRow(statement.get()));
    if (status != SQLITE_DONE) check(status);
    return rows;
}

std::optional<Row> Database::first(std::string_view sql, Values values) {
    // Steps through every row, not just the first, so a statement with RETURNING also runs to its
    // end.
    auto rows = all(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::script(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    // The SQL text is the key and entries stay as long as the connection, so callers should pass
    // data as values, not inside the text.
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    check(
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::check(int status) const {
    if (status == SQLITE_OK) return;
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

void Database::rollBack() {
    // Fails only when SQLite has already rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace vexhold::server
