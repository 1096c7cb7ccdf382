#pragma once

#include "engine/scene/Node.h"

namespace vexhold {

inline constexpr const char* kWeddingBlessing = "魔族永遠繁榮昌盛•••";

/// A camera flashes over the backdrop, and a second from now photo 1 to 9 hangs in its upper half.
void takeWeddingPhoto(engine::Node& backdrop, int photo, float scale);

}  // namespace vexhold
