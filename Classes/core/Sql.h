#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// The little that `DB` needs of SQLite. Nothing here fails loudly: a connection that did not open prepares
/// nothing, and a statement that was not prepared has no effect and delivers no row.
namespace vexhold::sql {

/// What the handles on one open file share.
struct Link {
    sqlite3* handle = nullptr;
    /// A writing statement has failed, or the transaction ended under the writes: nothing more runs.
    bool writeFailed = false;
    /// The writes belong to one transaction, opened by `begin`.
    bool holdsTransaction = false;
    /// A writing statement has completed since `begin`, whether or not it changed a row.
    bool wrote = false;
    /// Told of every statement that writes, when set.
    void (*onWrite)(std::string_view statement) = nullptr;
    ~Link();
};

/// A prepared statement.
class Statement {
public:
    /// A writing statement that fails raises the link's `writeFailed`, when given.
    Statement(sqlite3* connection, const char* text, Link* link = nullptr);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return handle != nullptr; }

    template <class... Values>
    void bind(const Values&... values) {
        [[maybe_unused]] int position = 0;
        (bindAt(++position, values), ...);
    }

    /// Steps to the next row; false when there is none.
    bool next();
    /// Steps a writing statement; true when it completed.
    bool run() { return !next() && completed(); }
    /// Whether the last step reached the end, and not an error.
    bool completed() const { return done; }

    /// Copies the row's columns, from the first on. NULL reads as 0 or "".
    template <class... Fields>
    void into(Fields&... fields) const {
        int column = 0;
        (readAt(column++, fields), ...);
    }

private:
    void bindAt(int position, int value);
    void bindAt(int position, double value);
    void bindAt(int position, const std::string& value);
    template <class Code>
    requires std::is_enum_v<Code>
    void bindAt(int position, Code value) { bindAt(position, static_cast<int>(value)); }

    int intAt(int column) const;
    void readAt(int column, float& field) const;
    void readAt(int column, std::string& field) const;
    template <class Number>
    void readAt(int column, Number& field) const {
        field = static_cast<Number>(intAt(column));
    }

    sqlite3_stmt* handle = nullptr;
    Link* link = nullptr;
    bool done = false;
};

/// Reads a row of one column, or a struct that lists its own columns in `read(statement, row)`.
template <class Row>
Row rowOf(const Statement& statement) {
    Row row{};
    if constexpr (std::is_same_v<Row, int> || std::is_same_v<Row, std::string>) {
        statement.into(row);
    } else {
        read(statement, row);
    }
    return row;
}

/// An open database file in the writable folder. Values reach a statement only as bound arguments.
class Connection {
public:
    explicit Connection(const char* fileName);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Another handle on the same open file, inside the same transaction. The file closes with the last.
    Connection share() const { return Connection(link); }

    bool isOpen() const { return handle != nullptr; }
    /// Inside a transaction, once a write has failed, or once the transaction has ended by itself, as SQLite
    /// ends one on a full disk or an I/O error, or when it never began, every statement is left unprepared,
    /// and a write among them fails too: outside the transaction it would land on its own.
    Statement prepare(const char* text);

    /// Runs a statement that need not change a row; true when it completed.
    bool run(const char* text) { return prepare(text).run(); }

    /// Runs a writing statement; true when it changed a row.
    template <class... Values>
    bool write(const char* text, const Values&... values) {
        Statement statement = prepare(text);
        statement.bind(values...);
        return statement.run() && changedRows() > 0;
    }

    template <class Row, class... Values>
    std::vector<Row> all(const std::string& text, const Values&... values) {
        Statement statement = prepare(text.c_str());
        statement.bind(values...);
        std::vector<Row> rows;
        while (statement.next()) rows.push_back(rowOf<Row>(statement));
        return rows;
    }

    /// The last row that the statement delivers.
    template <class Row, class... Values>
    std::optional<Row> last(const std::string& text, const Values&... values) {
        Statement statement = prepare(text.c_str());
        statement.bind(values...);
        std::optional<Row> row;
        while (statement.next()) row = rowOf<Row>(statement);
        return row;
    }

    /// The result of a statement that delivers one number, or 0.
    template <class... Values>
    int number(const std::string& text, const Values&... values) {
        return last<int>(text, values...).value_or(0);
    }

    int insertedRow() const;
    /// SQLite's code for why the last statement failed, or 0.
    int error() const;
    /// Whether the last statement failed because the file is not a database, or one damaged past reading.
    bool foundNoDatabase() const;
    /// Whether the last statement failed only because it adds a column that the table already has.
    bool foundColumnThere() const;
    /// Whether a writing statement failed on this file since it was opened, through any of its handles.
    bool writeFailed() const { return link->writeFailed; }
    /// Whether a writing statement, a table's creation among them, has completed since `begin`.
    bool wrote() const { return link->wrote; }

    /// Opens the transaction that every later statement belongs to; false when it did not open, and then no
    /// statement runs. It ends with `commit`, false when the writes did not land, or `rollback`.
    bool begin();
    bool commit();
    void rollback();
    /// Tells `report` of every writing statement through any handle, before it runs.
    void reportWrites(void (*report)(std::string_view statement)) { link->onWrite = report; }

private:
    explicit Connection(std::shared_ptr<Link> link) : link(std::move(link)), handle(this->link->handle) {}
    int changedRows() const;

    std::shared_ptr<Link> link;
    sqlite3* handle = nullptr;
};

/// Holds the writes of a connection together: they land at once when committed, and not at all otherwise.
/// One sync for the lot, where each write on its own syncs. Inside a transaction that is already open, the
/// writes land with it, and undoing them leaves the rest of it.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    /// Undoes what was not committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// True when the writes have landed.
    bool commit();

private:
    Connection& connection;
    bool open = false;
};

}  // namespace vexhold::sql
