#pragma once

#include <string>

#include "drive/Driver.h"

/// The results of a first launch, reached without playing its screens. `resolution` is "hd" or "sd".
namespace vexhold::test {

/// Makes the player's database and first-run preferences, and registers the player with the server.
void registerNewPlayer(drive::Driver& driver, const std::string& name);

/// Puts every file that the server announces into the data folder and notes it as downloaded.
void installDownloads(drive::Driver& driver, const std::string& resolution);

void loadEverySheet(const std::string& resolution);

}  // namespace vexhold::test
