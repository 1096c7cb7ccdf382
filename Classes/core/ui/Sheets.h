#pragma once

#include <initializer_list>
#include <string_view>

/// Loads and frees sprite sheets by their bare names, such as "parts1". Shipped sheets lie among the
/// resources, downloaded ones in the writable folder.
namespace vexhold::sheets {

using Names = std::initializer_list<std::string_view>;

void load(Names names);
void unload(Names names);
void loadDownloaded(Names names);
void unloadDownloaded(Names names);

/// The downloaded sheets of the monsters' walking pictures, which take the most memory of all.
void loadMonsters();
void unloadMonsters();
void loadMonsterThumbnails();
/// The soldiers' thumbnails and everything of the monsters.
void loadForRaids();

}  // namespace vexhold::sheets
