#pragma once

#include "engine/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    /// Window-sized unless a size is given.
    explicit ColorLayer(Color fill, int opacity = 255, Size size = windowSize());

    static Ref<ColorLayer> create(Color fill, int opacity = 255, Size size = windowSize()) {
        return make<ColorLayer>(fill, opacity, size);
    }

protected:
    void draw(Canvas& canvas, const Affine& toWindow) override;
};

}  // namespace engine
