#pragma once

#include "engine/scene/ColorLayer.h"

namespace vexhold {

/// A clipped window onto a larger layer that the finger pans along one axis. After a release it springs
/// back from an edge, or else settles on the nearest page. A resting finger selects the child under it.
class PagingScroll : public engine::Layer {
public:
    /// Says what the children of the scroll layer are, and hears what happens to them.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual bool isSelectable(engine::Node& child) = 0;
        virtual bool isPage(engine::Node& child) = 0;
        virtual void selectionChanged(engine::Node& /*child*/, bool /*selected*/) {}
        virtual void tapped(engine::Node& /*child*/) {}
        virtual void willShowPage(engine::Node& /*page*/) {}
        virtual void didShowPage(engine::Node& /*page*/) {}
    };

    /// How the scroll layer returns from beyond an edge.
    enum class Bounding { Exponential, Back, Bounce, Elastic };

    explicit PagingScroll(engine::Size size);

    /// Add the pages and whatever else scrolls to this layer.
    engine::ColorLayer& scrollLayer() const { return content; }
    engine::ColorLayer& background() const { return backing; }
    void setScrollSize(engine::Size size) { content.setContentSize(size); }

    /// The delegate is not owned, and may be null.
    void setDelegate(Delegate* newDelegate) { delegate = newDelegate; }
    void setBounding(Bounding effect) { bounding = effect; }
    void setPanning(bool enabled) { panning = enabled; }

    /// Moves the scroll layer to that position.
    void scrollTo(engine::Point position, bool animated);
    void scrollToTop();

    bool claimsTouchAt(engine::Point world) const override { return !clipsChildren() || isHitAt(world); }
    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    /// The part of a movement that lies along the panning axis.
    engine::Point alongAxis(engine::Point movement) const;
    engine::Point withinEdges(engine::Point position) const;
    void select(engine::Node* child);
    void selectAt(engine::Point world);
    void settleOnPageNear(engine::Point target);

    engine::ColorLayer& backing;
    engine::ColorLayer& content;
    Delegate* delegate = nullptr;
    Bounding bounding = Bounding::Exponential;
    bool panning = true;
    bool dragging = false;
    engine::Point lastMovement;
    engine::Weak<engine::Node> selected;
};

}  // namespace vexhold
