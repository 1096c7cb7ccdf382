#include "engine/widgets/InputBox.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/system/Utf8.h"
#include "engine/widgets/NineSlice.h"

namespace engine {
namespace {

constexpr float kInset = 7;
constexpr float kCaretWidth = 1;
constexpr Color kTextColor{0, 0, 0};

std::u32string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, utf8::isControl);
    return characters;
}

}  // namespace

InputBox::InputBox(Size size, std::string_view background) {
    setPlacedByCorner(false);
    setAnchor(anchor::centre);
    setContentSize(size);
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);

    add(make<NineSlice>(background, size), {.at = size.centre()});
    field = &add(make<Node>(), {.at = {kInset, 0}});
    field->setContentSize({size.width - 2 * kInset, size.height});
    field->setClipsChildren(true);
    label = &field->add(Label::create("", {size.height * 0.55f}), {.anchor = anchor::left});
    caret = &field->add(make<Node>());
    caret
        ->add(ColorLayer::create({40, 90, 220}, 255, {kCaretWidth, size.height * 0.6}),
              {.at = {0, size.height * 0.2}})
        .runAction(act::forever(act::blink(1, 1)));
    refresh();
}

std::string InputBox::text() const {
    return utf8::encode(typed);
}

void InputBox::setText(std::string_view text) {
    typed.clear();
    insert(text);
}

void InputBox::setFont(Font font) {
    label->setFont(font);
    refresh();
}

void InputBox::setPlaceholder(std::string text, Color color) {
    placeholder = std::move(text);
    placeholderColor = color;
    refresh();
}

void InputBox::setMasked(bool mask) {
    masked = mask;
    refresh();
}

bool InputBox::hasFocus() const {
    return director().focusedInput() == this;
}

void InputBox::focus() {
    if (hasFocus()) return;
    if (InputBox* other = director().focusedInput()) other->endEditing();
    director().setFocusedInput(weakTo(*this));
    refresh();
}

void InputBox::endEditing() {
    if (!hasFocus()) return;
    director().setFocusedInput({});
    composition.clear();
    refresh();
}

void InputBox::insert(std::string_view text) {
    composition.clear();
    typed += printable(text);
    typed.resize(std::min(typed.size(), maxLength));
    refresh();
}

void InputBox::setComposition(std::string_view text) {
    composition = printable(text);
    refresh();
}

void InputBox::deleteBackward() {
    // While a word is being composed, the key is the input method's.
    if (typed.empty() || !composition.empty()) return;
    typed.pop_back();
    refresh();
}

bool InputBox::onTouchBegan(const Touch& touch) {
    if (isHitAt(touch.location)) {
        focus();
        return true;
    }
    endEditing();
    return false;
}

void InputBox::onExit() {
    if (hasFocus()) director().setFocusedInput({});
}

void InputBox::refresh() {
    std::u32string shown = typed + composition;
    if (masked) shown.assign(shown.size(), U'•');
    label->setText(shown.empty() ? placeholder : utf8::encode(shown));
    label->setColor(shown.empty() ? placeholderColor : kTextColor);

    // A text longer than the field slides left, so that its end stays in view.
    const float width = shown.empty() ? 0 : label->contentSize().width;
    const float left = std::min(0.0f, field->contentSize().width - kCaretWidth - width);
    label->setPosition({left, contentSize().height / 2});
    caret->setPosition({left + width, 0});
    caret->setVisible(hasFocus());
}

}  // namespace engine
