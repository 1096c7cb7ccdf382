#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A window onto a larger content node, placed by its lower left corner. It claims touches inside its box
/// without swallowing them, follows the finger past both ends, and glides or springs back on release.
///
/// The offset is the content's position: 0 shows its left or bottom end, negative values the rest.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };

    /// The content's own size is how far the view scrolls.
    ScrollView(Size viewSize, Direction direction, Ref<Node> content);

    static Ref<ScrollView> create(Size viewSize, Direction direction, Ref<Node> content) {
        return make<ScrollView>(viewSize, direction, std::move(content));
    }

    Node& content() const { return *scrolled; }
    Point contentOffset() const { return scrolled->position(); }
    /// Taken as it is, also beyond the ends. Stops any glide.
    void setContentOffset(Point offset);
    /// The nearest offset within the ends. Content smaller than the view rests at the left or the top.
    Point restingOffset(Point offset) const;
    void scrollToTop();

    bool claimsTouchAt(Point world) const override { return isHitAt(world); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void update(float seconds) override;

private:
    enum class Motion { Still, Held, Gliding };

    void glide(float seconds);

    Ref<Node> scrolled;
    Direction direction;
    Motion motion = Motion::Still;
    bool dragged = false;
    Point travelled;  ///< Since the last frame.
    Point velocity;
};

}  // namespace engine
