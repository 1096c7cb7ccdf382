/*
 * Lays the text out whenever text or font changes, but makes the image only when the label is
 * drawn within view. `layOut` drops the image, and `draw` makes a new one when the scale differs
 * too.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"

namespace engine {

Label::Label(std::string text, Font font, TextBox box) : content(std::move(text)), face(font), frame(box) {
    setAnchor(anchor::centre);
    layOut();
}

void Label::setText(std::string text) {
    if (text == content) return;
    content = std::move(text);
    layOut();
}

void Label::setFont(Font font) {
    face = font;
    layOut();
}

void Label::layOut() {
    lines = TextLayout::of(content, face, frame);
    setContentSize(lines.size);
    image.reset();
}

void Label::draw(Canvas& canvas, const Affine& toWindow) {
    if (lines.lines.empty()) return;
    const float scale = Typeface::resolution(lines, face, canvas.pixelsPerPoint());
    // `margin` counts pixels; dividing by the scale turns them into points.
    const float margin = Typeface::margin(face, scale) / scale;
    const Point topLeft{-margin, lines.size.height - lines.top + margin};
    // Long lists hold many labels that are never scrolled into view.
    const float height = lines.textHeight(face) + 2 * margin;
    if (!canvas.shows(toWindow, {{topLeft.x, topLeft.y - height}, {lines.size.width + 2 * margin, height}}))
        return;

    if (!image || imageScale != scale) {
        image = Typeface::of(face).render(lines, face, scale);
        imageScale = scale;
    }
    if (!image) return;
    // The size comes from the image, whose sides were rounded up, so its pixels are not stretched:
    // 101 pixels at scale 2 cover 50.5 points. The excess falls to the right and below.
    const Size size(image->width() / scale, image->height() / scale);
    canvas.draw(*image, {0, 0, image->width(), image->height()}, toWindow,
                {{topLeft.x, topLeft.y - size.height}, size}, {color(), opacity(), Blend::Normal, true});
}

}  // namespace engine
