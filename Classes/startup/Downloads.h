#pragma once

#include <string_view>
#include <vector>

#include "core/Api.h"
#include "core/Reply.h"
#include "core/Rows.h"

/// The pictures that the server hands out, and the table that records them. A file's name comes from outside
/// and becomes a path, so nothing here touches a file whose name fails `isSafeName`, whether the name has
/// just arrived or was stored earlier.
namespace vexhold::downloads {

/// Whether this is a plain file name, and not that of one of the player's own files.
bool isSafeName(std::string_view name);

/// Makes the announced files pending that are new or have a higher version than the stored one, and forgets
/// pending files that are no longer announced.
void merge(const Reply& list);
/// Makes the downloaded files pending again that are no longer there.
void requeueLostFiles();
/// Makes the downloaded pictures pending again when they were fetched for the other height, and leaves the
/// rest of the save as it is. A save that has not noted their height had them fetched for this one.
void requeueOtherHeight();
/// Makes every downloaded file pending again, except those that `held` has in the same version.
void requeueAllBut(const std::vector<Download>& held);
/// Newest first.
std::vector<Download> pending();

/// Deletes the file's old version and gives the request for the new one.
api::Request beginFetch(const Download& file);
/// Writes the file whole and marks it downloaded, or else leaves it pending, as it does a damaged picture.
void store(const Download& file, std::string_view bytes);

void loadSheets();
/// Deletes every file and its row, so that all are fetched again.
void deleteAll();

}  // namespace vexhold::downloads
