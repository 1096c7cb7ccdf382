#pragma once

/// Work on the save as a whole: its first values, its upgrade and its repairs.
namespace vexhold::upkeep {

/// The data version that this build reads and writes.
inline constexpr int kDataVersion = 13;

/// Switches sound and the meters on at the very first launch, and notes this build's data version.
void markLaunch();

/// Gives every key of a new player's game its first value. Call it inside a guard of all three copies.
void writeFirstRunValues();

/// Tells analytics the user number, once for each number.
void reportUserNumber();

/// Makes the player's tables whenever they are missing. A file that is not a database is kept under another
/// name, and a new one begun. False when the tables could not be made.
bool mendDatabase();

/// Runs once for each data version, and notes that it ran for `version`. On the first launch it creates the
/// player's database. False when that could not be written, so that it has to run again.
bool upgradeSave(int version);

/// Forgets a user number that the registration's second request never confirmed, and says whether it did.
bool dropUnconfirmedRegistration();
/// Copies each owned monster's attribute and rarity from the master data, which an upgrade may have changed.
void refreshMonsterTraits();
/// Brings impossible amounts back into range.
void clampGoldAndExperience();

/// Sends the invaders away, and returns soldiers to the reserve and monsters and traps to their boxes.
void clearCastle();
/// Deletes the soldiers and monsters of kinds that the master data lacks; none when it cannot be read.
void dropUnknownKinds();

}  // namespace vexhold::upkeep
