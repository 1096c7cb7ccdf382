#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vexhold::server {

/// Bytes to bind as they are, rather than as text.
struct Blob {
    std::string_view bytes;
};

/// One result row. Every column is held as text, which is how replies want it; NULL is the empty text.
struct Row {
    std::vector<std::string> columns;

    const std::string& text(std::size_t column) const { return columns.at(column); }
    std::int64_t integer(std::size_t column) const;
};

/// One SQLite connection with its prepared statements. Threads share it through `transact`, and run
/// statements only inside it. Every failure throws std::runtime_error.
class Database {
public:
    enum class Access { ReadOnly, ReadWrite };
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view, Blob>>;

    Database(const std::filesystem::path& file, Access access);

    /// Runs `work` alone and gives its result once it is committed. If it throws, nothing has changed.
    template <class Work>
    auto transact(Work work) {
        const std::lock_guard lock(mutex_);
        run("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                run("COMMIT");
            } else {
                auto result = work();
                run("COMMIT");
                return result;
            }
        } catch (...) {
            rollBack();
            throw;
        }
    }

    std::vector<Row> all(std::string_view sql, Values values = {});
    std::optional<Row> first(std::string_view sql, Values values = {});
    void run(std::string_view sql, Values values = {}) { all(sql, values); }
    /// Runs several statements that take no values.
    void script(const char* sql);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);
    void check(int status) const;
    void rollBack();

    std::mutex mutex_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

}  // namespace vexhold::server
