#pragma once

#include <string_view>

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, placed by its anchor (the centre by default). Its box takes the size of
/// the picture; a box set by hand changes hit tests and placing, but never stretches the picture.
class Sprite : public Node {
public:
    /// A sprite that shows nothing yet.
    Sprite();
    /// `picture` is a loaded frame or else a file. A missing one is reported and leaves the sprite empty.
    explicit Sprite(std::string_view picture);

    /// Never null. Ask `pictures::exists` first where a picture may rightly be absent.
    static Ref<Sprite> create(std::string_view picture) { return make<Sprite>(picture); }

    /// A missing picture is reported and changes nothing; the result says whether it was found.
    bool setPicture(std::string_view name);
    void setPicture(Ref<const Picture> picture);
    /// Empty while the sprite shows nothing.
    std::string_view pictureName() const;

    /// Flipping mirrors the picture only, not the children.
    void setFlipX(bool flip) { flippedX = flip; }
    void setFlipY(bool flip) { flippedY = flip; }
    bool isFlipX() const { return flippedX; }

    /// Crumbles the picture into tiles of that size from its top right corner: 0 whole, 1 gone.
    void setDissolve(float progress, Size tile);

protected:
    void draw(Canvas& canvas, const Affine& toWindow) override;

private:
    void drawDissolving(Canvas& canvas, const Affine& toWindow);

    Ref<const Picture> shown;
    bool flippedX = false;
    bool flippedY = false;
    float dissolved = 0;
    Size dissolveTile;
};

}  // namespace engine
