/*
 * Keeps the tree of nodes, takes subtrees on and off stage, and maps and draws them. Child lists
 * stay sorted by z, which drawing and visiting rely on. A child added to a parent on stage catches
 * up with the parent's state at once. Removed nodes are held in one shared list until
 * `releaseRemoved` drops them, which must wait until no running call uses them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

/// Nodes removed during this frame. Holding them is what lets a handler remove its own popup and go on.
std::vector<Ref<Node>>& removedNodes() {
    static auto* const nodes = new std::vector<Ref<Node>>;
    return *nodes;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another reference and must not keep a dangling owner.
    for (const auto& kid : kids) kid->owner = nullptr;
}

void Node::setOpacity(int opacity) {
    alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::insert(Ref<Node> child) {
    // The upper bound puts the child after its equals: a 0 added to depths 0, 0, 1 becomes the
    // third.
    const auto behind = std::ranges::upper_bound(kids, child->depth, {}, &Node::depth);
    kids.insert(behind, std::move(child));
}

// The child must be in the list, for the result of the search is used unchecked.
Ref<Node> Node::take(Node& child) {
    const auto found = std::ranges::find(kids, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*found);
    kids.erase(found);
    return taken;
}

void Node::setZ(int z) {
    depth = z;
    if (owner) owner->insert(owner->take(*this));
}

void Node::addChild(Ref<Node> child, const Placement& placement) {
    if (!child) return;
    // Leaves the old parent, if any, without stopping actions or timers, so a moved node goes on
    // with them.
    child->removeFromParent(false);
    if (placement.at) child->place = *placement.at;
    if (placement.anchor) child->pivot = *placement.anchor;
    if (placement.tag) child->nodeTag = *placement.tag;
    // 0 counts as not named, so a child whose depth is already 3 keeps it.
    if (placement.z != 0) child->depth = placement.z;
    child->owner = this;
    insert(child);
    if (onStage) child->enter();
    if (entered) child->finishEntering();
}

Node* Node::firstTagged(int tag) const {
    const auto found = std::ranges::find(kids, tag, &Node::nodeTag);
    return found == kids.end() ? nullptr : found->get();
}

void Node::removeFromParent(bool cleanUp) {
    if (!owner) return;
    // The list takes the reference before `exit` runs its hooks, which might drop the last other
    // one.
    removedNodes().push_back(owner->take(*this));
    owner = nullptr;
    exit();
    if (cleanUp) stopEverything();
}

bool Node::removeChildByTag(int tag, bool cleanUp) {
    Node* found = firstTagged(tag);
    if (found) found->removeFromParent(cleanUp);
    return found != nullptr;
}

void Node::removeAllChildren(bool cleanUp) {
    while (!kids.empty()) kids.back()->removeFromParent(cleanUp);
}

void Node::releaseRemoved() {
    // The shared list is empty before the old nodes die, so a destructor that removes further
    // nodes adds to a fresh list.
    std::exchange(removedNodes(), {});
}

// Scales and turns about the pivot, then moves the origin to the box's corner. A box of 100 by 40
// with a central anchor at (200, 100), unscaled, has its corner at (150, 80); placed by corner, it
// would be at (200, 100).
Affine Node::toParent() const {
    const Point pivotPoint{pivot.x * box.width, pivot.y * box.height};
    Affine transform = Affine::of(placedByCorner ? place + pivotPoint : place, stretch.x, stretch.y, turn);
    const Point corner = transform(-pivotPoint);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::toWindow() const {
    return owner ? owner->toWindow() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible && (!owner || owner->isShown());
}

bool Node::isHitAt(Point world) const {
    const auto covers = [world](const Node& node) {
        return Rect{{}, node.box}.contains(node.toLocal(world));
    };
    if (!isShown() || !covers(*this)) return false;
    for (const Node* above = owner; above; above = above->owner) {
        if (above->clips && !covers(*above)) return false;
    }
    return true;
}

std::weak_ptr<void> Node::lifeToken() {
    if (!life) life = std::make_shared<char>();
    return life;
}

// The hooks below may add and remove children, so each walk goes over a copy of the list.

void Node::enter() {
    if (onStage) return;
    onStage = true;
    stageChanged();
    onEnter();
    for (const auto& kid : std::vector(kids)) {
        // An earlier hook may have taken this node off stage or moved the child elsewhere.
        if (onStage && kid->owner == this) kid->enter();
    }
}

void Node::finishEntering() {
    if (!onStage || entered) return;
    entered = true;
    onEnterFinished();
    for (const auto& kid : std::vector(kids)) kid->finishEntering();
}

void Node::exit() {
    if (!onStage) return;
    // The flags fall before any hook runs, so a nested `exit` returns at once.
    onStage = false;
    entered = false;
    stageChanged();
    for (const auto& kid : std::vector(kids)) kid->exit();
    onExit();
    // Tokens hold through `onExit` and expire here; a later stay on stage gets a new one.
    life.reset();
}

void Node::visitVisible(const std::function<void(Node&)>& visitor) {
    if (!visible) return;
    auto kid = kids.begin();
    for (; kid != kids.end() && (*kid)->depth < 0; ++kid) (*kid)->visitVisible(visitor);
    visitor(*this);
    for (; kid != kids.end(); ++kid) (*kid)->visitVisible(visitor);
}

void Node::render(Canvas& canvas, const Affine& parentToWindow) {
    if (!visible) return;
    const Affine transform = parentToWindow * toParent();
    if (clips) canvas.pushClip(transform.bounds({{}, box}));
    auto kid = kids.begin();
    // Negative depths come first in the sorted list, so this loop ends where the node itself
    // belongs.
    for (; kid != kids.end() && (*kid)->depth < 0; ++kid) (*kid)->render(canvas, transform);
    // Only the node's own drawing is skipped when it is clear, since children do not inherit
    // opacity.
    if (alpha > 0) draw(canvas, transform);
    for (; kid != kids.end(); ++kid) (*kid)->render(canvas, transform);
    if (clips) canvas.popClip();
}

}  // namespace engine
