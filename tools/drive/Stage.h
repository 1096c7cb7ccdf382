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

/// What a touch beginning at that point of the window would press, found the way the touch dispatch hands a
/// touch from layer to layer, but without touching anything; or null.
const engine::Node* pressedAt(engine::Point world);
/// Whether a touch on the node's centre would press it or the button that holds it.
bool isPressable(const engine::Node& node);

/// Where a node shows in the window: a label's letters as its text layout places them, which may stand
/// out of its box, and any other node's box.
engine::Rect shownBox(const engine::Node& node);

/// A visible picture or label, as the `layout` command prints it.
struct Shown {
    engine::Node* node;
    /// A picture's name, or a label's text in quotes.
    std::string name;
    engine::Rect box;
    /// The place in the drawing order, from the bottom.
    int z;
    bool pressable;
};
std::vector<Shown> layout();
/// `name x y width height z`, and `pressable` where it is.
std::string describe(const Shown& shown);

/// The topmost sprite with that picture, or label containing that text, that is within reach; or null.
engine::Node* findPicture(std::string_view picture);
engine::Node* findText(std::string_view part);

}  // namespace vexhold::drive::stage
