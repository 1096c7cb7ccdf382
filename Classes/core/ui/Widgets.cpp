/*
 * Builds labels, buttons, menus and small animations out of engine nodes. A Face becomes the two
 * pictures of a MenuItem, and the items go into a Menu, which addRow and addColumn then align.
 * Functions that return a Ref leave it to the caller to add the node; those that return a
 * reference have already added it.
 */
#include "core/ui/Widgets.h"

#include <algorithm>

#include "core/ui/Cues.h"
#include "engine/actions/Actions.h"

namespace vexhold::ui {

using namespace engine;

namespace {

Ref<Sprite> pressedPicture(const Face& face) {
    auto picture = Sprite::create(face.pressed);
    if (face.look == Pressed::Shifted) picture->setPosition({2, -2});
    if (face.look == Pressed::Grown) {
        // The extra tenth spreads from the lower left corner, so the picture moves back by a tenth
        // of its half size: one of 200 by 40 moves by (-10, -2) and stays centred.
        picture->setScale(1.1f);
        picture->setPosition(picture->contentSize().centre() * -0.1f);
    }
    return picture;
}

Menu& addMenu(Node& parent, const Buttons& buttons, const MenuPlacement& placement) {
    auto menu = Menu::create(buttons);
    menu->setTouchPriority(placement.priority.value_or(Menu::kDefaultPriority));
    return parent.add(menu, {.at = placement.at, .z = placement.z, .tag = placement.tag});
}

}  // namespace

Ref<Label> label(std::string text, const TextStyle& style) {
    auto made = Label::create(std::move(text), style.font, style.box);
    made->setColor(style.color);
    made->setAnchor(style.anchor);
    return made;
}

Label& addCaption(Node& parent, std::string text, const TextStyle& style, Point offset) {
    return parent.add(label(std::move(text), style), {.at = parent.contentSize().centre() + offset});
}

Ref<MenuItem> button(const Face& face, Handler handler, int tag) {
    auto item = make<MenuItem>(Sprite::create(face.normal), pressedPicture(face), std::move(handler));
    item->setTag(tag);
    return item;
}

// Builds both pictures anew, so a tint or badge put on the old ones does not carry over: set the
// face before dimming or marking.
void setFace(MenuItem& item, const Face& face) {
    item.setLooks(Sprite::create(face.normal), pressedPicture(face));
}

void dim(MenuItem& item) {
    for (Node* look : {item.normalLook(), item.pressedLook()}) look->setColor(kDimGrey);
}

void markBar(MenuItem& item, std::string_view picture) {
    for (Node* look : {item.normalLook(), item.pressedLook()}) {
        // Each look needs a sprite of its own, since a node has only one parent.
        look->add(Sprite::create(picture), {.at = Point{20, look->contentSize().height / 2}});
    }
}

void lockBar(MenuItem& item) {
    dim(item);
    markBar(item, "lock.png");
}

Menu& addRow(Node& parent, const Buttons& buttons, const MenuPlacement& placement) {
    Menu& menu = addMenu(parent, buttons, placement);
    menu.alignHorizontally(placement.padding);
    return menu;
}

Menu& addColumn(Node& parent, const Buttons& buttons, const MenuPlacement& placement) {
    Menu& menu = addMenu(parent, buttons, placement);
    menu.alignVertically(placement.padding);
    return menu;
}

MenuItem& addButton(Node& parent, const Face& face, Handler handler, const MenuPlacement& placement) {
    auto item = button(face, std::move(handler));
    addMenu(parent, {item}, placement);
    // The menu holds the item by now, so the reference outlives the local Ref.
    return *item;
}

void popIn(Node& node, float delay) {
    node.setScale(2);
    showAfter(node, delay, {act::scaleTo(0.2f, 0.7f), act::scaleTo(0.2f, 1)});
}

void blink(Node& node, std::optional<int> seconds) {
    // Equal seconds and blinks keep the pace: 5 gives five blinks in five seconds. With a number
    // given, the node is gone afterwards, so keep no bare reference to it.
    node.runAction(seconds ? act::sequence({act::blink(*seconds, *seconds), act::removeSelf()})
                           : act::forever(act::blink(2, 2)));
}

Ref<Sprite> arrow(Pointing direction, std::optional<int> seconds) {
    auto made = Sprite::create("arrow.png");
    made->setFlipY(direction == Pointing::Down);
    blink(*made, seconds);
    return made;
}

Ref<Sprite> flipBook(const std::string& first, const std::string& second) {
    auto made = Sprite::create(first);
    made->runAction(act::forever(act::animate(Animation::of({first, second}, 0.5f))));
    return made;
}

Sprite& addSpeechBubble(Node& speaker, std::string words, float gap) {
    const Size size = speaker.contentSize();
    // The bubble is the speaker's child and moves with it. For a speaker of 80 by 100 and a gap of
    // 10 it is placed at (40, 110).
    auto& bubble =
        speaker.add(Sprite::create("fukidashi.png"), {.at = Point{size.width / 2, size.height + gap}});
    addCaption(bubble, std::move(words), bold(12, kSpeechViolet), {0, 6});
    return bubble;
}

std::string withLineBreaks(std::string text) {
    // Every slash is replaced, so such a text cannot show one: "1/2" comes out on two lines.
    std::ranges::replace(text, '/', '\n');
    return text;
}

}  // namespace vexhold::ui
