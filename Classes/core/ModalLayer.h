#pragma once

#include "engine/scene/Layer.h"

namespace vexhold {

/// Touch priorities of dialogs. The lower number is served first; an ordinary menu has -128.
inline constexpr int kModalPriority = -129;
inline constexpr int kPopupMenuPriority = -130;
inline constexpr int kPopupExtraPriority = -131;

/// The picture behind a popup.
enum class Frame {
    A = 1,       ///< wide, 300 x 200
    B,           ///< tall, 288 x 328
    C,           ///< small, 260 x 224
    Background,  ///< the whole window
};

/// Frame A's picture for a value that has no name.
const char* framePicture(Frame frame);

/// A framed dialog that takes every touch. The frame is centred on the layer's position, so children are
/// placed by their offset from its centre. It starts with frame A and a close button. Screens usually make
/// one through `ui::Popup::framed`.
class ModalLayer : public engine::Layer {
public:
    static constexpr int kFrameTag = 20000;
    static constexpr int kCloseMenuTag = 30000;

    ModalLayer();
    static engine::Ref<ModalLayer> create() { return engine::make<ModalLayer>(); }

    /// Replaces the frame. The new one always has a close button.
    void chgPop(Frame kind);
    /// Shows or removes the close button.
    void controlDelBtn(bool show);
    void menuCloseCallback();

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addFrame(Frame kind);
};

}  // namespace vexhold
