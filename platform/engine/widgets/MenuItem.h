#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Label;

/// A button of a `Menu`, placed by its anchor (the centre by default). It shows one of two nodes, usually
/// sprites, and takes the size of the normal one. The handler may remove the item and still use it.
class MenuItem : public Node {
public:
    /// What a tap does: a callable that takes the item (`MenuItem&`) or nothing.
    class Handler {
    public:
        Handler() = default;
        template <class F>
        requires std::is_invocable_v<F&, MenuItem&> Handler(F callback) : call(std::move(callback)) {}
        template <class F>
        requires std::is_invocable_v<F&> Handler(F callback)
            : call([callback = std::move(callback)](MenuItem&) mutable { callback(); }) {}

    private:
        friend class MenuItem;
        std::function<void(MenuItem&)> call;
    };

    /// Both looks get their anchor in the lower left corner, so that a position given to one is an offset.
    /// Without a pressed look the item grows a little while it is held.
    MenuItem(Ref<Node> normal, Ref<Node> pressed, Handler handler);

    static Ref<MenuItem> create(std::string_view normalPicture, std::string_view pressedPicture,
                                Handler handler);
    static Ref<MenuItem> create(Ref<Label> label, Handler handler);

    Node* normalLook() const { return normal; }
    Node* pressedLook() const { return pressed; }
    void setLooks(Ref<Node> normalNode, Ref<Node> pressedNode);

    /// A disabled item looks the same but takes no touch.
    void setEnabled(bool enable) { enabled = enable; }
    bool isEnabled() const { return enabled; }

    void setPressed(bool down);
    /// Runs the handler, as a tap does.
    void activate();

private:
    Node* normal = nullptr;
    Node* pressed = nullptr;
    Handler handler;
    bool enabled = true;
    bool held = false;
};

}  // namespace engine
