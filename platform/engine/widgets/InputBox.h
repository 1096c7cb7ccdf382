#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A one-line text field on a nine-slice picture, placed by its anchor (the centre by default). A tap on it
/// takes the keyboard and a tap elsewhere gives it back. Its touch priority lets it work inside a popup.
class InputBox : public Layer {
public:
    static constexpr int kDefaultPriority = -130;

    InputBox(Size size, std::string_view background);

    static Ref<InputBox> create(Size size, std::string_view background) {
        return make<InputBox>(size, background);
    }

    std::string text() const;
    void setText(std::string_view text);
    void setFont(Font font);
    void setPlaceholder(std::string text, Color color = {166, 166, 166});
    /// In characters; what is typed beyond it is dropped.
    void setMaxLength(std::size_t characters) { maxLength = characters; }
    /// Shows a dot for each character.
    void setMasked(bool mask);

    void focus();
    bool hasFocus() const;

    // The keyboard, for the host.

    /// Typed or pasted text. Control characters and broken UTF-8 are dropped.
    void insert(std::string_view text);
    /// What an input method is still putting together. It is shown but is not part of the text.
    void setComposition(std::string_view text);
    void deleteBackward();
    void endEditing();

    bool claimsTouchAt(Point world) const override { return isHitAt(world); }
    const Node* pressableAt(Point world) const override { return isHitAt(world) ? this : nullptr; }
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onExit() override;

private:
    void refresh();

    std::u32string typed;
    std::u32string composition;
    std::string placeholder;
    Color placeholderColor;
    std::size_t maxLength = 256;
    bool masked = false;
    Node* field = nullptr;
    Label* label = nullptr;
    Node* caret = nullptr;
};

}  // namespace engine
