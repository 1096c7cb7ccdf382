#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The one finger, in window points.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

/// A window-sized node, placed by its lower left corner, that can take touches and the back key.
///
/// A touch is offered to the lowest priority number first and, among equals, to the layer that
/// registered last. Layers register when they enter the stage, parents before children.
class Layer : public Node {
public:
    Layer();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    /// 0 by default. A touch that the layer has already claimed stays with it.
    void setTouchPriority(int priority);
    int touchPriority() const { return priority; }
    /// By default a layer keeps a touch that it claims from all later layers.
    void setSwallowsTouches(bool swallows) { swallowing = swallows; }
    bool swallowsTouches() const { return swallowing; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled = enabled; }

    /// Returns whether the layer claims the touch and wants the rest of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    /// Not called for the jitter of a resting finger.
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    /// The touch was released or cancelled.
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onBackKey() {}

    /// Whether `onTouchBegan` would claim a touch at this point of the window, asked without touching
    /// anything. A layer that takes touches takes them everywhere, unless it says otherwise here.
    virtual bool claimsTouchAt(Point /*world*/) const { return true; }
    /// What a touch beginning at this point would press (a button, a card, a bar), or null.
    virtual const Node* pressableAt(Point /*world*/) const { return nullptr; }

    /// Runs `play`, the actions and timers of a frame of the whole scene, when the layer is the screen on
    /// stage. A screen whose work of one frame belongs together wraps it here.
    virtual void playFrame(const std::function<void()>& play) { play(); }

private:
    friend class Director;
    friend class TouchDispatcher;

    void stageChanged() final;

    int priority = 0;
    bool touchEnabled = false;
    bool swallowing = true;
    bool backKeyEnabled = false;
};

}  // namespace engine
