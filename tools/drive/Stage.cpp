/*
 * Reports what the running scene shows and what a touch on it would press. The text and picture
 * lists, the searches and the layout all start from one walk over the visible nodes and keep its
 * drawing order. Whether something can be pressed is found separately, by asking the touch layers
 * about a point. Nothing is stored between calls, so each answer describes the scene at that
 * moment, and the plain node pointers handed out do not keep a node alive.
 */
#include "drive/Stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchDispatcher.h"

namespace vexhold::drive::stage {
namespace {

using engine::Label;
using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Sprite;

Rect window() {
    return {{}, engine::windowSize()};
}

// An ancestor that does not clip is passed over, since its children may show outside its box.
bool isInView(const Node& node) {
    const Rect box = node.worldBox();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->worldBox().intersects(box)) return false;
    }
    return node.opacity() > 0 && window().intersects(box);
}

// `read` is a pointer to a member function of `Kind`. Nodes of another class and empty strings are
// left out, so positions here do not match those in `nodesInView`.
template <class Kind, class Read>
std::vector<std::string> collect(Read read) {
    std::vector<std::string> found;
    for (Node* node : nodesInView()) {
        const auto* match = dynamic_cast<Kind*>(node);
        if (match && !(match->*read)().empty()) found.emplace_back((match->*read)());
    }
    return found;
}

// The search does not stop at the first match: nodes come in drawing order, so the last one to
// overwrite `found` is the topmost.
template <class Kind, class Test>
Node* topmost(Test test) {
    Node* found = nullptr;
    for (Node* node : nodesInView()) {
        const auto* match = dynamic_cast<Kind*>(node);
        if (match && test(*match) && isWithinReach(*node)) found = node;
    }
    return found;
}

}  // namespace

// The list is empty while no scene is running.
std::vector<Node*> nodesInView() {
    std::vector<Node*> nodes;
    if (engine::Scene* scene = engine::director().runningScene()) {
        scene->visitVisible([&nodes](Node& node) {
            if (isInView(node)) nodes.push_back(&node);
        });
    }
    return nodes;
}

std::vector<std::string> texts() {
    return collect<Label>(&Label::text);
}

std::vector<std::string> pictures() {
    return collect<Sprite>(&Sprite::pictureName);
}

bool isWithinReach(const Node& node) {
    const Point centre = node.worldBox().centre();
    return window().contains(centre) && node.isHitAt(centre);
}

const Node* pressedAt(Point world) {
    if (!window().contains(world)) return nullptr;
    // A layer may leave the dispatch while it is asked, as little as it may while it is touched.
    const std::vector<engine::Layer*> layers = engine::director().touches().layers();
    // A layer that does not claim the point is passed over even if it swallows touches. One that
    // claims it but has nothing to press there ends the search only when it swallows.
    for (const engine::Layer* layer : layers) {
        if (!layer->claimsTouchAt(world)) continue;
        if (const Node* pressed = layer->pressableAt(world)) return pressed;
        if (layer->swallowsTouches()) return nullptr;
    }
    return nullptr;
}

// The climb goes from the node to its ancestors, so a label inside a button counts when the button
// is what gets pressed. A button does not count when the press lands on one of its children
// instead.
bool isPressable(const Node& node) {
    const Node* pressed = pressedAt(shownBox(node).centre());
    for (const Node* holder = &node; pressed && holder; holder = holder->parent()) {
        if (holder == pressed) return true;
    }
    return false;
}

Rect shownBox(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label || label->layout().lines.empty()) return node.worldBox();
    const engine::TextLayout& layout = label->layout();
    // Both edges start at the far side so that the first line replaces them. In a layout 100 wide,
    // lines at 20 with width 60 and at 10 with width 80 give left 10 and right 90.
    float left = layout.size.width;
    float right = 0;
    for (const auto& line : layout.lines) {
        left = std::min(left, line.left);
        right = std::max(right, line.left + line.width);
    }
    // `layout.top` counts down from the upper edge while node coordinates go up. Height 40, top 5
    // and a text height of 20 give top 35 and bottom 15.
    const float top = layout.size.height - layout.top;
    const float bottom = top - layout.textHeight(label->font());
    const Point corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // The box starts empty at one corner and grows over all four, so it still encloses the letters
    // if `toWorld` turns or mirrors them.
    Rect box{node.toWorld(corners[0]), {}};
    for (const Point corner : corners) {
        const Point at = node.toWorld(corner);
        const float x0 = std::min(box.left(), at.x), y0 = std::min(box.bottom(), at.y);
        const float x1 = std::max(box.right(), at.x), y1 = std::max(box.top(), at.y);
        box = {{x0, y0}, {x1 - x0, y1 - y0}};
    }
    return box;
}

std::vector<Shown> layout() {
    std::vector<Shown> shown;
    const std::vector<Node*> nodes = nodesInView();
    // `z` counts every node in view, including those skipped below for want of a name, so the
    // printed numbers can have gaps.
    for (std::size_t z = 0; z < nodes.size(); ++z) {
        Node& node = *nodes[z];
        std::string name;
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            name = sprite->pictureName();
        } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
            if (!label->text().empty()) name = '"' + label->text() + '"';
        }
        if (name.empty()) continue;
        shown.push_back({&node, std::move(name), shownBox(node), static_cast<int>(z), isPressable(node)});
    }
    return shown;
}

std::string describe(const Shown& shown) {
    const Rect& box = shown.box;
    return fmt::format("{} {:g} {:g} {:g} {:g} {}{}", shown.name, box.left(), box.bottom(), box.size.width,
                       box.size.height, shown.z, shown.pressable ? " pressable" : "");
}

Node* findPicture(std::string_view picture) {
    return topmost<Sprite>([picture](const Sprite& sprite) { return sprite.pictureName() == picture; });
}

// Any part of the text is enough here, whereas `findPicture` compares the whole name.
Node* findText(std::string_view part) {
    return topmost<Label>(
        [part](const Label& label) { return label.text().find(part) != std::string::npos; });
}

}  // namespace vexhold::drive::stage
