#pragma once

#include <string>
#include <string_view>

/// How a player is known to others.
namespace vexhold {

/// The ID that a player reads out to a friend: the user number, disguised.
std::string playerId();

enum class NameFault { None, Empty, TooLong, Symbol };

/// What is wrong with a name. The forbidden symbols would break the requests and replies that carry it.
NameFault checkName(std::string_view name);

}  // namespace vexhold
