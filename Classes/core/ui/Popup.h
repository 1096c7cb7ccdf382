#pragma once

#include "core/ModalLayer.h"
#include "core/ZukanModalLayer.h"
#include "core/ui/Widgets.h"

namespace vexhold::ui {

enum class Shade { Dark, Clear };

/// Adds a window-sized backdrop that takes every touch. Put a popup or loose pictures on it.
ZukanModalLayer& backdrop(engine::Node& parent, const engine::Placement& placement = {},
                          Shade shade = Shade::Dark);

/// Builds a popup one line an element. Every position is an offset from the centre of the frame.
///
/// A `Popup` is only a pen: the nodes belong to the parent, which finds and removes them by their tag. The
/// factories add the popup to the parent at once, at the window centre unless the placement says otherwise.
class Popup {
public:
    /// A `ModalLayer` without its close button.
    static Popup framed(Frame frame, engine::Node& parent, const engine::Placement& placement = {});
    /// A `ModalLayer` with its close button.
    static Popup closable(Frame frame, engine::Node& parent, const engine::Placement& placement = {});
    /// A bare picture. It stops no touch, unless the parent is a `backdrop`.
    static Popup plain(Frame frame, engine::Node& parent, const engine::Placement& placement = {});
    static Popup plain(std::string_view picture, engine::Node& parent,
                       const engine::Placement& placement = {});
    /// A tutorial's bare frame A, low in the window, with the advisor in its corner.
    static Popup tutorial(engine::Node& parent, const engine::Placement& placement = {},
                          bool withAdvisor = true);

    /// Goes on with a popup made earlier, or draws about the centre of any node's box.
    explicit Popup(engine::Node& node);

    /// The `ModalLayer` or the frame picture, which holds the elements.
    engine::Node& node() const { return *body; }
    engine::Size size() const { return frameSize; }

    /// Offsets for what is laid out from the frame's edges.
    engine::Point belowTop(float distance) const { return {0, frameSize.height / 2 - distance}; }
    engine::Point aboveBottom(float distance) const { return {0, distance - frameSize.height / 2}; }
    engine::Point fromCorner(engine::Point point) const { return point - frameSize.centre(); }

    template <class T>
    T& add(const engine::Ref<T>& element, engine::Point at, int tag = engine::kNoTag) const {
        body->addChild(element, {.at = centre + at});
        if (tag != engine::kNoTag) element->setTag(tag);
        return *element;
    }
    engine::Label& text(std::string words, const TextStyle& style, engine::Point at,
                        int tag = engine::kNoTag) const;
    engine::Sprite& picture(std::string_view name, engine::Point at, int tag = engine::kNoTag) const;

    engine::MenuItem& button(const Face& face, engine::Point at, Handler handler,
                             int priority = kPopupMenuPriority) const;
    engine::Menu& row(const Buttons& buttons, MenuPlacement placement) const;
    engine::MenuItem& ok(engine::Point at, Handler handler, Pressed look = Pressed::Plain) const;
    engine::Menu& yesNo(engine::Point at, Handler yes, Handler no, Pressed look = Pressed::Plain) const;

    /// The advisor, standing in the lower right corner.
    engine::Sprite& advisor() const;
    /// A tutorial's words, hanging that far below the top, and its OK button.
    void lesson(std::string words, float fontSize, float belowTheTop, Handler onOk) const;
    /// All of a frame C that tells when a feature opens and how far off that is.
    void lockNotice(std::string condition, std::string remaining, Handler onOk) const;
    /// One line of a result: what is counted, and how much.
    void resultRow(std::string caption, std::string amount, float y, float fontSize) const;
    /// The gold held, and beside it a plus button for buying more.
    void goldHeld(engine::Point at, Handler onPlus) const;

private:
    engine::Node* body;
    engine::Size frameSize;
    engine::Point centre;
};

}  // namespace vexhold::ui
