#include "drive/Stage.h"

#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vexhold::drive::stage {
namespace {

using engine::Label;
using engine::Node;
using engine::Sprite;

engine::Rect window() {
    return {{}, engine::windowSize()};
}

bool isInView(const Node& node) {
    const engine::Rect box = node.worldBox();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->worldBox().intersects(box)) return false;
    }
    return node.opacity() > 0 && window().intersects(box);
}

template <class Kind, class Read>
std::vector<std::string> collect(Read read) {
    std::vector<std::string> found;
    for (Node* node : nodesInView()) {
        const auto* match = dynamic_cast<Kind*>(node);
        if (match && !(match->*read)().empty()) found.emplace_back((match->*read)());
    }
    return found;
}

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
    const engine::Point centre = node.worldBox().centre();
    return window().contains(centre) && node.isHitAt(centre);
}

Node* findPicture(std::string_view picture) {
    return topmost<Sprite>([picture](const Sprite& sprite) { return sprite.pictureName() == picture; });
}

Node* findText(std::string_view part) {
    return topmost<Label>(
        [part](const Label& label) { return label.text().find(part) != std::string::npos; });
}

}  // namespace vexhold::drive::stage
