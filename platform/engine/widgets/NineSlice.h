#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture stretched to the node's box, with its outer thirds kept as unstretched corners and edges.
class NineSlice : public Node {
public:
    NineSlice(std::string_view picture, Size size);

protected:
    void draw(Canvas& canvas, const Affine& toWindow) override;

private:
    Ref<const Picture> shown;
};

}  // namespace engine
