#pragma once

#include "core/Sql.h"

/// Makes each deed's writes to the two stores, the player's database and the preferences, land as one.
///
/// While a deed is open, every use of the player's database goes through one connection, inside one
/// transaction, and the preferences wait in memory. At its end the preferences that it changed are stored
/// in that same transaction under the deed's number, the transaction is committed, and only then is the
/// preference file written, with the deed's number in it. A start that finds stored values of a later deed
/// than the file's puts them into the preferences before anything reads them. So a kill at any write leaves
/// the deed undone or done, never half of it and never twice.
///
/// A deed that writes only one of the stores needs none of this: each store replaces itself in one step.
/// A deed whose writes fail takes nothing: the database rolls back, and the preferences in memory are put
/// back as they were when it began.
///
/// Every outermost `GuardedWrite` is a deed; nothing else opens one.
namespace vexhold::deed {

void begin();
/// Closes the deed. False when its writes failed, and none of them landed.
bool end();
bool isOpen();

/// The deed's own connection to the player's database.
sql::Connection playerFile();

/// Puts the preferences of a deed that was killed after its commit into the preference file. For the start
/// of the game, before the preferences are used.
void finishInterrupted();

/// Forgets the stored preferences of the deeds in a database from elsewhere, such as another device's, whose
/// numbers say nothing of this device's preference file. False when the file could not be changed.
bool forgetStored(sql::Connection& file);

}  // namespace vexhold::deed
