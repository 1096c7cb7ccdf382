#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// What a player can see of the running scene. Lists are in drawing order, so the topmost comes last. A
/// node counts when it is visible, not fully transparent, and neither outside the window nor scrolled away.
namespace vexhold::drive::stage {

std::vector<engine::Node*> nodesInView();

std::vector<std::string> texts();
std::vector<std::string> pictures();

/// Whether a finger could be put on the node's centre. Something else may still lie above it.
bool isWithinReach(const engine::Node& node);

/// The topmost sprite with that picture, or label containing that text, that is within reach; or null.
engine::Node* findPicture(std::string_view picture);
engine::Node* findText(std::string_view part);

}  // namespace vexhold::drive::stage
