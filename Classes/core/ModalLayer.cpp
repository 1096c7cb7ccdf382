/*
 * Keeps the frame picture under one tag and hangs the close button on that picture, not on the
 * layer. Removing a frame therefore removes its button too, and `addFrame` supplies both again.
 */
#include "core/ModalLayer.h"

#include "core/Common.h"
#include "core/ui/Screen.h"
#include "core/ui/Widgets.h"

namespace vexhold {

using namespace engine;

const char* framePicture(Frame frame) {
    switch (frame) {
        case Frame::B: return "popupB.png";
        case Frame::C: return "popupC.png";
        case Frame::Background: return ui::isTall() ? "bg-568h.png" : "bg.png";
        default: return "popupA.png";
    }
}

ModalLayer::ModalLayer() {
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);
    addFrame(Frame::A);
}

void ModalLayer::chgPop(Frame kind) {
    // A layer that has no frame stays without one.
    if (removeChildByTag(kFrameTag)) addFrame(kind);
}

void ModalLayer::controlDelBtn(bool show) {
    Node* frame = child(kFrameTag);
    if (!frame) return;
    // Removing the old button first keeps repeated calls from stacking several.
    frame->removeChildByTag(kCloseMenuTag);
    if (!show) return;
    const Size size = frame->contentSize();
    ui::addButton(
        *frame, ui::kCross, [this] { menuCloseCallback(); },
        {.at = {size.width - 20, size.height - 20}, .tag = kCloseMenuTag, .priority = kPopupMenuPriority});
}

void ModalLayer::menuCloseCallback() {
    Common::soundData(Sound::Back);
    removeFromParent();
}

void ModalLayer::addFrame(Frame kind) {
    add(Sprite::create(framePicture(kind)), {.tag = kFrameTag});
    controlDelBtn(true);
}

}  // namespace vexhold
