#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
}

/// Named announcements, delivered at once to the nodes that observe them.
namespace engine::notifications {

/// Calls `handler` for every post of `name` until `owner` leaves the stage. Call it from `onEnter`.
void observe(std::string_view name, Node& owner, std::function<void()> handler);

void post(std::string_view name);

}  // namespace engine::notifications
