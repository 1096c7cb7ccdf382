#include "engine/widgets/MenuItem.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItem::MenuItem(Ref<Node> normalNode, Ref<Node> pressedNode, Handler onTap) : handler(std::move(onTap)) {
    setAnchor(anchor::centre);
    setLooks(std::move(normalNode), std::move(pressedNode));
}

Ref<MenuItem> MenuItem::create(std::string_view normalPicture, std::string_view pressedPicture,
                               Handler handler) {
    return make<MenuItem>(Sprite::create(normalPicture), Sprite::create(pressedPicture), std::move(handler));
}

Ref<MenuItem> MenuItem::create(Ref<Label> label, Handler handler) {
    return make<MenuItem>(std::move(label), nullptr, std::move(handler));
}

void MenuItem::setLooks(Ref<Node> normalNode, Ref<Node> pressedNode) {
    for (Node* old : {normal, pressed}) {
        if (old) old->removeFromParent();
    }
    normal = normalNode.get();
    pressed = pressedNode.get();
    // Behind whatever the screen adds to the item, such as a badge.
    addChild(std::move(normalNode), {.anchor = anchor::bottomLeft, .z = -1});
    addChild(std::move(pressedNode), {.anchor = anchor::bottomLeft, .z = -1});
    if (normal) setContentSize(normal->contentSize());
    if (pressed) setPressed(held);
}

void MenuItem::setPressed(bool down) {
    if (pressed) {
        pressed->setVisible(down);
        if (normal) normal->setVisible(!down);
    } else if (down != held) {
        constexpr float kGrowth = 1.125f;
        setScale(down ? scaleX() * kGrowth : scaleX() / kGrowth);
    }
    held = down;
}

void MenuItem::activate() {
    if (handler.call) handler.call(*this);
}

}  // namespace engine
