#pragma once

#include <string>

/// Making a downloaded save this device's own.
///
/// The database and the preferences are two files, and no single step replaces both. So a deed of the old
/// preferences first notes that an import is under way, then the database is replaced, and the deed that
/// stores the new preferences also drops the note. A launch that finds the note does the import again.
namespace vexhold::migration {

/// The downloads, in the writable folder.
inline constexpr const char* kFetchedExportFile = "migration_userdefault.xml";
inline constexpr const char* kFetchedDatabaseFile = "migration_savedata.db";

/// Which of the downloads the server has offered.
enum class Content { Preferences = 1, Database, Both };

/// Imports the save of the player with that ID, after which the server is owed a completion. When a download
/// is unsound or the database cannot be replaced, nothing changes.
bool importSave(Content content, const std::string& id);

/// Call it at launch, before anything reads the save.
void finishInterruptedImport();

/// Whether that player's save has been imported, but the server has not confirmed the move.
bool owesCompletion(const std::string& id);
/// The server has confirmed it: the device takes the identity that it reported.
void noteCompletion();
/// Whether the server already holds the identity that this device reported for the move of its player: it
/// has completed the move, but the device missed the answer. Then the move is finished here.
bool finishUnansweredCompletion(const std::string& registered);

}  // namespace vexhold::migration
