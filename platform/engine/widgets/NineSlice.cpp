#include "engine/widgets/NineSlice.h"

#include "engine/render/Canvas.h"

namespace engine {

NineSlice::NineSlice(std::string_view picture, Size size) : shown(pictures::get(picture)) {
    setAnchor(anchor::centre);
    setContentSize(size);
}

void NineSlice::draw(Canvas& canvas, const Affine& toWindow) {
    if (!shown) return;
    const PixelRect& area = shown->area;
    const Size box = contentSize();
    const Size corner(shown->size.width / 3, shown->size.height / 3);
    const std::array<float, 4> xs{0, corner.width, box.width - corner.width, box.width};
    const std::array<float, 4> ys{box.height, box.height - corner.height, corner.height, 0};
    const std::array columns{0, area.width / 3, area.width - area.width / 3, area.width};
    const std::array rows{0, area.height / 3, area.height - area.height / 3, area.height};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const PixelRect slice{area.x + columns[column], area.y + rows[row],
                                  columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
            const Rect place{{xs[column], ys[row + 1]}, {xs[column + 1] - xs[column], ys[row] - ys[row + 1]}};
            canvas.draw(*shown->texture, slice, toWindow, place, {color(), opacity()});
        }
    }
}

}  // namespace engine
