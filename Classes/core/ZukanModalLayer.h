#pragma once

#include "engine/scene/Layer.h"

namespace vexhold {

/// A backdrop that darkens the whole window and takes every touch meant for what lies beneath. Its children
/// are placed in window coordinates. Screens usually make one through `ui::backdrop`.
class ZukanModalLayer : public engine::Layer {
public:
    static constexpr int kShadeTag = 10;

    ZukanModalLayer();
    static engine::Ref<ZukanModalLayer> create() { return engine::make<ZukanModalLayer>(); }

    void chgLayerColor(engine::Color color, int opacity);
    /// Removes the backdrop, without a sound.
    void menuCloseCallback() { removeFromParent(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
};

}  // namespace vexhold
