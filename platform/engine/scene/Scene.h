#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on stage. It holds one screen.
class Scene : public Node {
public:
    explicit Scene(Ref<Node> screen) { addChild(std::move(screen)); }

    /// A new scene holding a new `Screen(args...)`.
    template <class Screen, class... Args>
    static Ref<Scene> of(Args&&... args) {
        return make<Scene>(make<Screen>(std::forward<Args>(args)...));
    }

    Node* screen() const { return children().empty() ? nullptr : children().front().get(); }
};

}  // namespace engine
