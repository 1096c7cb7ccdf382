#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Timed entrances, above all for the scenes that tell a story. All times are seconds from now.
namespace vexhold::ui {

/// Hides the node, shows it after `delay`, and goes on with `then`.
void showAfter(engine::Node& node, float delay, std::vector<engine::Action> then = {});

/// Fades a picture in from the dark, showing it halfway, after which it flickers for ever.
void loom(engine::Node& picture);

/// A line of narration waiting under the window's edge. One in brackets is an aside, small and grey.
engine::Node& addNarration(engine::Node& stage, const std::string& words, engine::Color color, int z);
/// Has such a line climb by `height`, drift on and remove itself.
void crawl(engine::Node& line, float delay, float height, float climbSeconds, float driftSeconds);

}  // namespace vexhold::ui
