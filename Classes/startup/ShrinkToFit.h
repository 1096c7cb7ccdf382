#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

namespace vexhold {

/// Scales a node down, never up, until it fits the room. For the server's texts, which may be of any length.
inline void shrinkToFit(engine::Node& node, engine::Size room) {
    const engine::Size size = node.contentSize();
    node.setScale(1 / std::max({1.f, size.width / room.width, size.height / room.height}));
}

}  // namespace vexhold
