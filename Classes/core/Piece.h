#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace vexhold {

/// What the sprites of the game's pieces share. A piece only draws and remembers: the screens fill its
/// members and the combat rules decide what it does. Its animations live in the engine's cache under names
/// made from the kind's number, so that all pieces of a kind share them.
class Piece : public engine::Sprite {
protected:
    static constexpr engine::Color kPlain{255, 255, 255};
    static constexpr engine::Color kGray{100, 100, 100};

    /// Kind 0 borrows the pictures of kind 1.
    static constexpr int pictured(int kind) { return kind == 0 ? 1 : kind; }

    /// A new piece showing that picture, or null when the picture is not loaded.
    template <class T>
    static engine::Ref<T> showing(const std::string& picture) {
        auto piece = engine::make<T>();
        return piece->setPicture(picture) ? piece : nullptr;
    }

    /// Stores an animation of two frames, unless one is not loaded: screens that only display a piece do
    /// without the sheets of its combat poses.
    static void define(const std::string& animation, const std::string& first, const std::string& second,
                       float secondsPerFrame);
    /// Plays a stored animation forever; an unknown one starts nothing.
    void loop(const std::string& animation, int tag = engine::kNoTag);
    /// Stops every action and jumps on the spot.
    void hop(float seconds, float height, int jumps);
    void showChild(int tag, bool show);
};

}  // namespace vexhold
