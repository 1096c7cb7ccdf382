#include "core/Deed.h"

#include <optional>
#include <string>

#include "core/DB.h"
#include "core/Pref.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace vexhold::deed {

namespace {

namespace store = engine::preferences;

// A key keeps only its latest value; the deed's number tells whether the file has it already.
constexpr const char* kPendingTable =
    "CREATE TABLE IF NOT EXISTS pending_preferences (key TEXT PRIMARY KEY, value TEXT, deed INTEGER)";

struct Deed {
    sql::Connection file{db_file_name};
    store::Entries before = store::entries();
    bool began = file.run("BEGIN");
    int changesBefore = file.totalChanges();
};

struct Pending {
    std::string key;
    std::string value;
};

void read(const sql::Statement& row, Pending& pending) {
    row.into(pending.key, pending.value);
}

std::optional<Deed>& current() {
    static std::optional<Deed> deed;
    return deed;
}

/// Stores the preferences that the deed has changed, under a new deed number that goes into the file too.
bool storeChanges(Deed& deed) {
    const int number = pref::deedno.get() + 1;
    pref::deedno.set(number);
    if (!deed.file.run(kPendingTable)) return false;
    const store::Entries after = store::entries();
    for (const auto& [key, value] : after) {
        const auto was = deed.before.find(key);
        if (was != deed.before.end() && was->second == value) continue;
        deed.file.write("INSERT OR REPLACE INTO pending_preferences (key, value, deed) VALUES (?, ?, ?)", key,
                        value, number);
    }
    return !deed.file.writeFailed();
}

}  // namespace

void begin() {
    current().emplace();
}

bool end() {
    Deed& deed = *current();
    const bool wroteDatabase = deed.file.totalChanges() != deed.changesBefore;
    const bool wrotePreferences = store::entries() != deed.before;
    bool landed = !deed.file.writeFailed();
    if (landed && wroteDatabase) {
        landed = deed.began && (!wrotePreferences || storeChanges(deed)) && deed.file.run("COMMIT");
    }
    if (!landed) {
        engine::log("a deed could not be saved, and is undone");
        deed.file.run("ROLLBACK");
        store::restore(std::move(deed.before));
    }
    current().reset();
    if (landed) store::flush();
    return landed;
}

bool isOpen() {
    return current().has_value();
}

sql::Connection playerFile() {
    return current()->file.share();
}

void finishInterrupted() {
    // Opening a file that is not there would make an empty one.
    if (!engine::files::exists(engine::files::writablePath(db_file_name))) return;
    sql::Connection file(db_file_name);
    const auto pending =
        file.all<Pending>("SELECT key, value FROM pending_preferences WHERE deed > ?", pref::deedno.get());
    if (pending.empty()) return;
    for (const auto& [key, value] : pending) store::setString(key, value);
    engine::log("finished an interrupted deed: {} preferences", pending.size());
    store::flush();
}

bool forgetStored(sql::Connection& file) {
    return file.run("DROP TABLE IF EXISTS pending_preferences");
}

}  // namespace vexhold::deed
