#pragma once

#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/actions/Action.h"

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;

/// Where `Node::add` puts a child. What is not named stays as the child has it.
struct Placement {
    /// An optional point that can be written `{x, y}`.
    struct Spot : std::optional<Point> {
        Spot() = default;
        Spot(Point point) : optional(point) {}
        Spot(Number auto x, Number auto y) : optional(Point{x, y}) {}
    };

    Spot at;
    Spot anchor;
    int z = 0;
    std::optional<int> tag;
};

/// One element of the scene graph. A node has a box, a place in its parent (counted from the parent's
/// lower left corner), children, and the actions and timers that run while it is on stage. Children
/// inherit its transform and visibility, but not its colour or opacity.
///
/// Nodes are made with `make<T>(...)` and build themselves in their constructors.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Looks.

    Point position() const { return place; }
    void setPosition(Point at) { place = at; }
    Point anchor() const { return pivot; }
    void setAnchor(Point fraction) { pivot = fraction; }
    Size contentSize() const { return box; }
    void setContentSize(Size size) { box = size; }
    float scaleX() const { return stretch.x; }
    float scaleY() const { return stretch.y; }
    void setScale(float factor) { stretch = {factor, factor}; }
    void setScaleX(float factor) { stretch.x = factor; }
    void setScaleY(float factor) { stretch.y = factor; }
    /// Degrees, clockwise.
    float rotation() const { return turn; }
    void setRotation(float degrees) { turn = degrees; }
    bool isVisible() const { return visible; }
    void setVisible(bool show) { visible = show; }
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    /// From 0 (clear) to 255.
    int opacity() const { return alpha; }
    void setOpacity(int opacity);

    // The tree.

    int tag() const { return nodeTag; }
    void setTag(int tag) { nodeTag = tag; }
    int z() const { return depth; }
    /// Moves the node behind or in front of its siblings; among equals it becomes the latest arrival.
    void setZ(int z);
    Node* parent() const { return owner; }
    /// In drawing order. Copy the list before removing children while walking it.
    const std::vector<Ref<Node>>& children() const { return kids; }

    /// Adds a child, which must not be null, and returns it:
    /// `add(Sprite::create("step.png"), {.at = {160, 300}, .z = 1}).setScale(0.5f);`
    template <class T>
    T& add(const Ref<T>& child, const Placement& placement = {}) {
        addChild(child, placement);
        return *child;
    }
    /// The same for a child that may be null, which is then ignored.
    void addChild(Ref<Node> child, const Placement& placement = {});

    /// The first child with that tag, or null; also null when it is not a `T`.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(firstTagged(tag));
    }

    /// Cleaning up stops the actions and timers of the whole subtree; without it they only pause.
    /// A removed node lives until the end of the frame, so pointers to it stay good in the running call.
    void removeFromParent(bool cleanUp = true);
    /// Removes the first child with that tag and says whether there was one.
    bool removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);

    // Space.

    /// The node's box as its parent sees it, scale and rotation included.
    Rect boundingBox() const { return toParent().bounds({{}, box}); }
    /// The node's box in the window.
    Rect worldBox() const { return toWindow().bounds({{}, box}); }
    Point toWorld(Point local) const { return toWindow()(local); }
    Point toLocal(Point world) const { return toWindow().inverse()(world); }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// Whether a point of the window lies on the node where it is shown and no ancestor clips it.
    bool isHitAt(Point world) const;
    /// Whether the node's children are cut off at its box.
    void setClipsChildren(bool clip) { clips = clip; }
    bool clipsChildren() const { return clips; }

    // Actions. They wait while the node is off stage.

    void runAction(Action action, int tag = kNoTag);
    /// Stops this node's actions, not its children's and not its timers.
    void stopAllActions();
    /// Stops the first running action with that tag.
    void stopAction(int tag);
    int runningActionCount() const;

    // Timers. They too wait while the node is off stage.

    /// Calls a member function of this node every `interval` seconds (0: every frame):
    /// `schedule(&CastleScreen::tick, 0.5f)`. Scheduling it again only sets the interval.
    template <class T>
    void schedule(void (T::*member)(), float interval) {
        setTimer(keyOf(member), interval, true, [this, member] { (static_cast<T*>(this)->*member)(); });
    }
    template <class T>
    void scheduleOnce(void (T::*member)(), float delay) {
        setTimer(keyOf(member), delay, false, [this, member] { (static_cast<T*>(this)->*member)(); });
    }
    template <class T>
    void unschedule(void (T::*member)()) {
        clearTimer(keyOf(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)()) const {
        return findTimer(keyOf(member)) != nullptr;
    }
    /// Calls `callback` once after `delay` seconds. Stopping the node's actions does not cancel it.
    void after(float delay, std::function<void()> callback);
    /// Starts and stops the call of `update` in every frame.
    void scheduleUpdate() { updating = true; }
    void unscheduleUpdate() { updating = false; }
    bool isUpdateScheduled() const { return updating; }
    /// Stops every timer, the pending `after` calls and `update`.
    void unscheduleAll();

    // The stage.

    bool isOnStage() const { return onStage; }
    /// Expires when the node leaves the stage or dies. Late replies are checked against it.
    std::weak_ptr<void> lifeToken();

    /// Calls `visitor` for every visible node of the subtree, in drawing order.
    void visitVisible(const std::function<void(Node&)>& visitor);
    /// Draws the subtree. `parentToWindow` places the parent.
    void render(Canvas& canvas, const Affine& parentToWindow);

protected:
    // Hooks. An override need not call these empty versions.

    /// The node has come on stage; its children follow.
    virtual void onEnter() {}
    /// The scene's transition, if there was one, is over.
    virtual void onEnterFinished() {}
    /// The node has left the stage. It still has its children.
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}
    /// Draws the node itself, between its children of negative z and the others.
    virtual void draw(Canvas& /*canvas*/, const Affine& /*toWindow*/) {}

    /// Layers are placed by their lower left corner; their anchor is only what they scale and turn about.
    void setPlacedByCorner(bool byCorner) { placedByCorner = byCorner; }
    Affine toWindow() const;

private:
    friend class Director;
    friend class Layer;

    struct Timer;
    using TimerKey = std::array<std::uintptr_t, 2>;

    template <class T>
    static TimerKey keyOf(void (T::*member)()) {
        return std::bit_cast<TimerKey>(member);
    }
    void setTimer(TimerKey key, float interval, bool repeats, std::function<void()> callback);
    void clearTimer(TimerKey key);
    Timer* findTimer(TimerKey key) const;

    Node* firstTagged(int tag) const;
    void insert(Ref<Node> child);
    Ref<Node> take(Node& child);
    Affine toParent() const;

    virtual void stageChanged() {}
    void enter();
    void finishEntering();
    void exit();
    void stopEverything();
    /// Advances the actions and then the timers of the whole subtree.
    void play(float seconds);
    void collectActive(std::vector<Ref<Node>>& active);
    void advanceActions(float seconds, std::uint64_t frame);
    void advanceTimers(float seconds, std::uint64_t frame);
    static void releaseRemoved();

    Point place;
    Point pivot;
    Size box;
    Point stretch{1, 1};
    float turn = 0;
    Color tint;
    std::uint8_t alpha = 255;
    bool visible = true;
    bool clips = false;
    bool placedByCorner = false;
    bool onStage = false;
    bool entered = false;
    bool updating = false;
    int nodeTag = kNoTag;
    int depth = 0;
    Node* owner = nullptr;
    std::vector<Ref<Node>> kids;
    std::vector<std::shared_ptr<ActionRun>> actions;
    std::vector<std::shared_ptr<Timer>> timers;
    std::shared_ptr<void> life;
};

}  // namespace engine
