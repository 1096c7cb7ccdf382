#pragma once

#include <filesystem>

namespace vexhold::server {

class Database;

/// Fills every world with computer-made castles over all levels, so that one player alone can raid. They
/// are built from the game's master data and come out the same each time. Does nothing once they exist.
void seedRivals(Database& db, const std::filesystem::path& masterFile);

}  // namespace vexhold::server
