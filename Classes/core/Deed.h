#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Sql.h"

namespace vexhold {

/// The one way to change the save: a scope whose writes to the two stores, the player's database and the
/// preferences, land as one.
///
///     {
///         const Deed deed;
///         DB::delMonsData(listno);
///         pref::firecnt.add(1);
///     }
///
/// While a deed is open, every use of the player's database goes through one connection, inside one
/// transaction, and the preferences wait in memory. At its end every preference that the file does not hold
/// yet is stored in that same transaction under the deed's number, the transaction is committed, and only
/// then is the preference file written, with the deed's number in it. A start that finds stored values of a
/// later deed than the file's puts them into the preferences before anything reads them. So a kill at any
/// write leaves the deed undone or done, never half of it and never twice.
///
/// A write that fails ends the deed's statements there: the database rolls back, the preferences in memory
/// are put back as they were when it began, and the player is told, ahead of every popup. A deed of
/// preferences only whose file could not be written takes nothing either. Once its database has committed, a
/// deed has landed even if the file then fails, since the stored values bring the file up to date at the
/// next deed or start; the player is told of the failed write all the same.
///
/// Scopes nest: the outermost is the deed. `GuardedWrite` opens one. The database layer never opens one by
/// itself, and a write outside any is reported as stray (`deed::strays`), which the tests fail on.
class Deed {
public:
    Deed();
    ~Deed();
    Deed(const Deed&) = delete;
    Deed& operator=(const Deed&) = delete;

    static bool isOpen();
    /// Whether the last deed saved what it changed. One that could not has put the save back as it was, and
    /// has told the player so over the screen.
    static bool lastLanded();
};

namespace deed {

/// Posted at once when a deed is undone, as the player is told. A screen that stores what it draws, as the
/// castle does during play, draws something other than the save from then on.
inline constexpr const char* kUndone = "deed undone";

/// The open deed's own connection to the player's database.
sql::Connection playerFile();
/// A connection for reading the player's database outside a deed; a write through it is stray.
sql::Connection readingFile();

/// Puts the preferences of a deed that was killed after its commit into the preference file. For the start
/// of the game, before the preferences are used. Values stored for a preference file that has since been set
/// aside or lost belong to another save, and are forgotten.
void finishInterrupted();

/// Forgets the stored preferences of the deeds in a database from elsewhere, such as another device's, whose
/// numbers say nothing of this device's preference file. False when the file could not be changed.
bool forgetStored(sql::Connection& file);

/// Tells the player that a file of the save could not be written, as a deed that failed is told: for a step
/// that no deed can hold, such as a downloaded save being put in place of this one.
void tellOfFailedWrite();

/// Notes a change to the save made outside every deed: a write to the player's database, or a preference
/// changed or flushed. It is logged once, and lands as it did before there were deeds.
void reportStray(std::string_view what);
/// What was changed outside a deed since the last `forgetStrays`.
const std::vector<std::string>& strays();
void forgetStrays();

}  // namespace deed

}  // namespace vexhold
