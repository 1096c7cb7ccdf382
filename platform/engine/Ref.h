#pragma once

#include <memory>

namespace engine {

/// The handle that keeps a node alive. A parent holds its children through it.
///
/// A handler stored in a node must not capture a `Ref` to that node or to an ancestor, or neither is
/// ever freed: capture `this` or a reference, which is safe for the node itself and for its ancestors,
/// and a `Weak` for any other node that may be gone by then.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Another handle to a node. It cannot be had while the node's constructor is still running.
template <class T>
Ref<T> refTo(T& node) {
    return Ref<T>(node.shared_from_this(), &node);
}

template <class T>
Weak<T> weakTo(T& node) {
    return refTo(node);
}

}  // namespace engine
