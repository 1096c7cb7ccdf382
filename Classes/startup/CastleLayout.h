#pragma once

#include <string>

namespace vexhold {

/// The player's castle as the server keeps it for attackers; empty when nothing is placed. From the top
/// floor down, monsters before traps, each unit is a record ended by "&":
///
///     floor/1/monster/hp/x/y/personality&floor/2/trap/0/x/y&
std::string castleLayout();

}  // namespace vexhold
