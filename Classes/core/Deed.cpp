#include "core/Deed.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"
#include "engine/Director.h"
#include "engine/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace vexhold {

namespace {

namespace store = engine::preferences;

// A key keeps only its latest value; the deed's number tells whether the file has it already.
constexpr const char* kPendingTable =
    "CREATE TABLE IF NOT EXISTS pending_preferences (key TEXT PRIMARY KEY, value TEXT, deed INTEGER)";

struct Open {
    /// The connection is made at the deed's first use of the database: many deeds, such as most frames of
    /// the castle's play, change only preferences or nothing at all.
    sql::Connection& file() {
        if (!connection) {
            connection.emplace(db_file_name);
            // The commit must be on the disk before the preference file that names it: SQLite syncs the
            // folder after deleting the journal only at this setting.
            connection->run("PRAGMA synchronous = EXTRA");
            connection->begin();
        }
        return *connection;
    }

    std::optional<sql::Connection> connection;
    store::Entries before = store::entries();
};

struct Pending {
    std::string key;
    std::string value;
};

void read(const sql::Statement& row, Pending& pending) {
    row.into(pending.key, pending.value);
}

std::optional<Open>& current() {
    static std::optional<Open> deed;
    return deed;
}

int& depth() {
    static int scopes = 0;
    return scopes;
}

bool landed = true;

/// Stores every preference that the file lacks, under a new deed number that goes into the file too. Those of
/// an earlier deed whose file could not be written are among them, so the latest deed's values alone bring
/// the file up to date.
bool storePreferences(Open& deed) {
    const int number = pref::deedno.get() + 1;
    pref::deedno.set(number);
    sql::Connection& file = deed.file();
    if (!file.run(kPendingTable) || !file.run("DELETE FROM pending_preferences")) return false;
    for (const auto& [key, value] : store::unsaved()) {
        file.write("INSERT INTO pending_preferences (key, value, deed) VALUES (?, ?, ?)", key, value, number);
    }
    return !file.writeFailed();
}

enum class Outcome {
    Landed,
    /// Kept by the database, whose stored values bring the file up to date later, but the file could not be
    /// written: the disk is in trouble, and the player is told as of any failed write.
    LandedWithoutItsFile,
    Undone,
};

/// Closes the deed.
Outcome end(Open& deed) {
    // A deed that never used the database has nothing of it to commit or to undo.
    sql::Connection* const file = deed.connection ? &*deed.connection : nullptr;
    const bool wroteDatabase = file && file->wrote();
    const bool wrotePreferences = store::entries() != deed.before;
    bool saved = !file || !file->writeFailed();
    if (saved && wroteDatabase) {
        saved = (!wrotePreferences || storePreferences(deed)) && file->commit();
    }
    const bool fileWritten = !saved || !wrotePreferences || store::flush();
    if (!fileWritten && !wroteDatabase) saved = false;
    if (!saved) {
        engine::log("a deed could not be saved, and is undone");
        if (file) file->rollback();
        store::restore(std::move(deed.before));
        return Outcome::Undone;
    }
    if (file && !wroteDatabase) file->rollback();
    return fileWritten ? Outcome::Landed : Outcome::LandedWithoutItsFile;
}

constexpr int kSaveFailedZ = 10'000;
constexpr int kSaveFailedTag = 10'000;
/// Ahead of every popup's buttons, which would otherwise still take touches under it.
constexpr int kSaveFailedPriority = -200;

/// Whether a deed told of by the popup on view was undone, and not only kept without its preference file.
bool undoneUnderThePopup = false;

/// The game's plain error popup, over the scene, once however many deeds fail under it, as those of a fight
/// may. When one of them was undone, its OK goes back through the hub, so that every screen shows the save as
/// it is; when all were kept, there is nothing to put back, and a raid under it goes on.
void addSaveFailedPopup(engine::Scene& scene) {
    if (scene.child(kSaveFailedTag)) return;
    auto& shade = ui::backdrop(scene, {.z = kSaveFailedZ, .tag = kSaveFailedTag});
    shade.setTouchPriority(kSaveFailedPriority);
    const auto popup = ui::Popup::plain(Frame::A, shade);
    popup.text("保存失敗", ui::bold(20, kBlack), {0, 40});
    popup.text("請確認手機的剩餘容量\n再次嘗試", ui::regular(14, kRed), {0, -10});
    popup.button(
        ui::kOk, {0, -50},
        [&shade] {
            shade.removeFromParent();
            if (std::exchange(undoneUnderThePopup, false)) nav::toHub();
        },
        kSaveFailedPriority - 1);
}

/// Tells of the failure over whatever is on view. A deed done while the next screen is being built, as the
/// castle's settlement is, fails under a screen that is leaving: it is told again once the next one is on
/// stage.
void tellOfFailedSave(Outcome outcome) {
    if (outcome == Outcome::Undone) undoneUnderThePopup = true;
    engine::Director& director = engine::director();
    engine::Scene* scene = director.runningScene();
    if (scene) addSaveFailedPopup(*scene);
    director.post([&director, toldOn = scene ? engine::weakTo(*scene) : engine::Weak<engine::Scene>()] {
        engine::Scene* now = director.runningScene();
        if (now && now != toldOn.lock().get()) addSaveFailedPopup(*now);
    });
}

std::vector<std::string>& strayChanges() {
    static std::vector<std::string> changes;
    return changes;
}

bool hasPlayerFile() {
    // Opening a file that is not there would make an empty one.
    return engine::files::exists(engine::files::writablePath(db_file_name));
}

/// The stored values belong to the preference file that is being set aside, and would be laid over the
/// new save that begins without it.
void forgetStoredOfTheFile() {
    if (!hasPlayerFile()) return;
    sql::Connection file(db_file_name);
    if (file.run("DELETE FROM pending_preferences")) engine::log("forgot the stored values of the lost file");
}

/// A statement's first words are enough to find where it is made.
void reportStrayWrite(std::string_view statement) {
    deed::reportStray(statement.substr(0, std::min(statement.find_first_of("(?"), std::size_t{48})));
}

}  // namespace

Deed::Deed() {
    if (depth()++ == 0) current().emplace();
}

Deed::~Deed() {
    // Still open while it ends: its own number is one of its values.
    if (depth() > 1) {
        --depth();
        return;
    }
    const Outcome outcome = end(*current());
    current().reset();
    depth() = 0;
    landed = outcome != Outcome::Undone;
    if (outcome != Outcome::Landed) tellOfFailedSave(outcome);
    if (outcome == Outcome::Undone) engine::notifications::post(deed::kUndone);
}

bool Deed::isOpen() {
    return depth() > 0;
}

bool Deed::lastLanded() {
    return landed;
}

namespace deed {

sql::Connection playerFile() {
    return current()->file().share();
}

sql::Connection readingFile() {
    sql::Connection file(db_file_name);
    file.reportWrites(reportStrayWrite);
    return file.share();
}

void finishInterrupted() {
    // Before the file is gone: a start killed just after it would otherwise find the values and no file.
    store::beforeSettingAside(forgetStoredOfTheFile);
    if (!hasPlayerFile()) return;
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

void tellOfFailedWrite() {
    tellOfFailedSave(Outcome::Undone);
}

void reportStray(std::string_view what) {
    auto& changes = strayChanges();
    if (std::ranges::find(changes, what) != changes.end()) return;
    engine::log("the save was changed outside a deed: {}", what);
    changes.emplace_back(what);
}

const std::vector<std::string>& strays() {
    return strayChanges();
}

void forgetStrays() {
    strayChanges().clear();
}

}  // namespace deed

}  // namespace vexhold
