/*
 * Makes popups and fills them with texts, pictures and buttons. The factories add a node to the
 * parent first and then wrap it in a `Popup`, which works out the frame's size and centre once.
 * The element methods add that centre to the offset they are given, so the same layout code works
 * on a `ModalLayer` and on a bare picture. The larger pieces, such as `lesson` and `lockNotice`,
 * are put together from the small ones.
 */
#include "core/ui/Popup.h"

#include <fmt/printf.h>

#include "core/Pref.h"
#include "core/ui/Screen.h"
#include "engine/Director.h"

namespace vexhold::ui {

using namespace engine;

namespace {

// Fills in a position only where the caller gave none, so a default set earlier survives a later
// call.
Placement atUnlessPlaced(Placement placement, Point at) {
    if (!placement.at) placement.at = at;
    return placement;
}

// Works on a copy, so the shared faces such as `kOk` keep their own look.
Face withLook(Face face, Pressed look) {
    face.look = look;
    return face;
}

Popup modal(Frame frame, Node& parent, const Placement& placement, bool closeButton) {
    auto layer = ModalLayer::create();
    if (frame != Frame::A) layer->chgPop(frame);
    layer->controlDelBtn(closeButton);
    return Popup(parent.add(layer, atUnlessPlaced(placement, windowCentre())));
}

}  // namespace

ZukanModalLayer& backdrop(Node& parent, const Placement& placement, Shade shade) {
    auto& layer = parent.add(ZukanModalLayer::create(), placement);
    // Opacity 0 hides the shade only; the layer goes on taking touches.
    if (shade == Shade::Clear) layer.chgLayerColor(kWhite, 0);
    return layer;
}

Popup Popup::framed(Frame frame, Node& parent, const Placement& placement) {
    return modal(frame, parent, placement, false);
}

Popup Popup::closable(Frame frame, Node& parent, const Placement& placement) {
    return modal(frame, parent, placement, true);
}

Popup Popup::plain(Frame frame, Node& parent, const Placement& placement) {
    return plain(framePicture(frame), parent, placement);
}

Popup Popup::plain(std::string_view picture, Node& parent, const Placement& placement) {
    return Popup(parent.add(Sprite::create(picture), atUnlessPlaced(placement, windowCentre())));
}

Popup Popup::tutorial(Node& parent, const Placement& placement, bool withAdvisor) {
    // Just clear of the menu bar on a short screen.
    Popup popup = plain(Frame::A, parent, atUnlessPlaced(placement, fromCentre(0, -40)));
    if (withAdvisor) popup.advisor();
    return popup;
}

Popup::Popup(Node& node) : body(&node), frameSize(node.contentSize()), centre(frameSize.centre()) {
    // Elements of a `ModalLayer` are placed about its origin, so the centre is zero and the size
    // comes from its frame child. For other nodes the origin is a corner of the box: on a 300 by
    // 200 picture the centre is (150, 100), and an offset of {0, -80} lands at (150, 20). The type
    // is checked as well, since another node may have a child with the same tag.
    if (const Node* frame = node.child(ModalLayer::kFrameTag); frame && dynamic_cast<ModalLayer*>(&node)) {
        frameSize = frame->contentSize();
        centre = {};
    }
}

Label& Popup::text(std::string words, const TextStyle& style, Point at, int tag) const {
    return add(label(std::move(words), style), at, tag);
}

Sprite& Popup::picture(std::string_view name, Point at, int tag) const {
    return add(Sprite::create(name), at, tag);
}

MenuItem& Popup::button(const Face& face, Point at, Handler handler, int priority) const {
    return addButton(*body, face, std::move(handler), {.at = centre + at, .priority = priority});
}

Menu& Popup::row(const Buttons& buttons, MenuPlacement placement) const {
    placement.at = centre + placement.at;
    // Only a missing priority is filled in; one chosen by the caller stands.
    if (!placement.priority) placement.priority = kPopupMenuPriority;
    return addRow(*body, buttons, placement);
}

MenuItem& Popup::ok(Point at, Handler handler, Pressed look) const {
    return button(withLook(kOk, look), at, std::move(handler));
}

Menu& Popup::yesNo(Point at, Handler yes, Handler no, Pressed look) const {
    return row(
        {ui::button(withLook(kYes, look), std::move(yes)), ui::button(withLook(kNo, look), std::move(no))},
        {.at = at});
}

Sprite& Popup::advisor() const {
    // On a 300 by 200 frame the corner point (260, 20) becomes the offset (110, -80). The bottom
    // anchor then stands the figure on that point.
    Sprite& figure = picture("jii01_1.png", fromCorner({frameSize.width - 40, 20}));
    figure.setAnchor(anchor::bottom);
    return figure;
}

void Popup::lesson(std::string words, float fontSize, float belowTheTop, Handler onOk) const {
    // In a frame 200 high, 30 below the top is an offset of 70.
    text(std::move(words), bold(fontSize, kInk).hanging(), belowTop(belowTheTop));
    ok(aboveBottom(40), std::move(onOk), Pressed::Grown);
}

void Popup::lockNotice(std::string condition, std::string remaining, Handler onOk) const {
    picture("jii01_1.png", {0, 80});
    text(std::move(condition), bold(14, kInk), {0, 20});
    text(std::move(remaining), bold(16, kAlertRed), {0, -30});
    ok({0, -80}, std::move(onOk), Pressed::Grown);
}

void Popup::resultRow(std::string caption, std::string amount, float y, float fontSize) const {
    // Both cells are anchored at the left and share one box, so the columns of several rows line
    // up whatever the texts. The amount starts 120 after the caption, which must be narrower than
    // that.
    const auto cell = [](const TextStyle& style) {
        return style.boxed({200, 24}, Align::Left).anchored(anchor::left);
    };
    text(std::move(caption), cell(regular(fontSize, kInk)), {-90, y});
    text(std::move(amount), cell(bold(fontSize, kAlertRed)), {30, y});
}

void Popup::goldHeld(Point at, Handler onPlus) const {
    // The amount is read once, so the text does not follow later changes to `pref::point`.
    Label& held = text(fmt::sprintf("持有金幣[%dG]", pref::point.get()), bold(16, kInk), at);
    const Size room = held.contentSize();
    // As a child of the text, the button stays 30 beyond its right edge however many digits there
    // are.
    addButton(held, kPlus, std::move(onPlus),
              {.at = {room.width + 30, room.height / 2}, .priority = kModalPriority});
}

}  // namespace vexhold::ui
