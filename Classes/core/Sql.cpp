/*
 * Runs SQLite statements and keeps their failures in a Link that the handles on one file share. A
 * Statement raises `writeFailed` there, and Connection reads it before preparing inside a
 * transaction and before committing. Nothing here lowers that flag again, so one failed write
 * spoils the transaction it belongs to. The order is begin(), the writes, then commit() or
 * rollback(); Transaction does the same on a smaller scale with a savepoint.
 */
#include "core/Sql.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace vexhold::sql {

namespace {

// Goes by the text, since a statement that failed to prepare has no handle to ask. The keyword
// must come first and in capitals to be recognised.
bool isWrite(std::string_view text) {
    return text.starts_with("INSERT") || text.starts_with("UPDATE") || text.starts_with("DELETE") ||
           text.starts_with("REPLACE");
}

}  // namespace

Statement::Statement(sqlite3* connection, const char* text, Link* link) : link(link) {
    if (connection) sqlite3_prepare_v2(connection, text, -1, &handle, nullptr);
    // A write that cannot even be prepared, for a missing column say, has failed as surely.
    if (!handle && link && isWrite(text)) link->writeFailed = true;
}

Statement::~Statement() {
    sqlite3_finalize(handle);
}

bool Statement::next() {
    if (!handle) return false;
    // SQLite counts SAVEPOINT, RELEASE and ROLLBACK as read-only, so Transaction's own statements
    // neither set `wrote` nor get reported. Creating a table does count as a write.
    const bool writes = !sqlite3_stmt_readonly(handle);
    if (writes && link && link->onWrite) link->onWrite(sqlite3_sql(handle));
    const int result = sqlite3_step(handle);
    done = result == SQLITE_DONE;
    if (link && writes && done) link->wrote = true;
    if (link && writes && !done && result != SQLITE_ROW) link->writeFailed = true;
    return result == SQLITE_ROW;
}

void Statement::bindAt(int position, int value) {
    if (handle) sqlite3_bind_int(handle, position, value);
}

void Statement::bindAt(int position, double value) {
    if (handle) sqlite3_bind_double(handle, position, value);
}

void Statement::bindAt(int position, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, because the caller's string may be gone before
    // the step. The length -1 means up to the first zero byte.
    if (handle) sqlite3_bind_text(handle, position, value.c_str(), -1, SQLITE_TRANSIENT);
}

// Meaningful only while a row is current, that is, after next() returned true.
int Statement::intAt(int column) const {
    return sqlite3_column_int(handle, column);
}

void Statement::readAt(int column, float& field) const {
    // A file that came with a migration can hold any value.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined, so 1e300 is first cut to about
    // 3.4e38.
    field = static_cast<float>(std::clamp(sqlite3_column_double(handle, column), -kLargest, kLargest));
}

void Statement::readAt(int column, std::string& field) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    // SQLite returns a null pointer for NULL, from which a string must not be built.
    field = text ? text : "";
}

Connection::Connection(const char* fileName) : link(std::make_shared<Link>()) {
    if (sqlite3_open(engine::files::writablePath(fileName).c_str(), &link->handle) != SQLITE_OK) {
        engine::log("cannot open database");
        // A failed open usually still yields a handle that has to be closed. It is then nulled so
        // that ~Link does not close it a second time.
        sqlite3_close(link->handle);
        link->handle = nullptr;
    }
    handle = link->handle;
}

Link::~Link() {
    sqlite3_close(handle);
}

Statement Connection::prepare(const char* text) {
    // Left unprepared, a write among them fails the transaction, as it would have failed in it.
    if (link->holdsTransaction && (link->writeFailed || !handle || sqlite3_get_autocommit(handle))) {
        // Autocommit being on means that no transaction is open, although begin() was called.
        return {nullptr, text, link.get()};
    }
    return {handle, text, link.get()};
}

bool Connection::begin() {
    // Set before BEGIN is tried: if that fails, prepare() finds autocommit on and refuses what
    // follows.
    link->holdsTransaction = true;
    link->wrote = false;
    return handle && sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Connection::commit() {
    // Leaves `holdsTransaction` set, so statements stay refused until rollback().
    if (link->writeFailed || !handle || sqlite3_get_autocommit(handle)) return false;
    link->holdsTransaction = false;
    return sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Connection::rollback() {
    link->holdsTransaction = false;
    // SQLite may already have rolled back by itself, and a second ROLLBACK would be an error.
    if (handle && !sqlite3_get_autocommit(handle))
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

int Connection::insertedRow() const {
    return static_cast<int>(sqlite3_last_insert_rowid(handle));
}

int Connection::error() const {
    return sqlite3_errcode(handle);
}

bool Connection::foundNoDatabase() const {
    const int code = error();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool Connection::foundColumnThere() const {
    // SQLite gives this failure no code of its own.
    return error() == SQLITE_ERROR &&
           std::string_view(sqlite3_errmsg(handle)).starts_with("duplicate column name");
}

int Connection::changedRows() const {
    return sqlite3_changes(handle);
}

// A savepoint outside a transaction begins one, and inside one nests in it.
Transaction::Transaction(Connection& connection) : connection(connection) {
    // If this is refused, `open` stays false: commit() then reports failure and the destructor
    // does nothing.
    open = connection.run("SAVEPOINT held");
}

Transaction::~Transaction() {
    if (!open) return;
    // ROLLBACK TO undoes the writes but keeps the savepoint, so RELEASE must follow to remove it.
    connection.run("ROLLBACK TO held");
    connection.run("RELEASE held");
}

bool Transaction::commit() {
    if (!open || !connection.run("RELEASE held")) return false;
    // Cleared only after a successful release; otherwise the destructor still undoes the writes.
    open = false;
    return true;
}

}  // namespace vexhold::sql
