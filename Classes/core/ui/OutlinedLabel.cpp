#include "core/ui/OutlinedLabel.h"

namespace vexhold::ui {

using namespace engine;

OutlinedLabel::OutlinedLabel(std::string text, const TextStyle& style, Color rim)
    : Label(std::move(text), style.font, style.box), rim(rim) {
    setColor(style.color);
    setAnchor(style.anchor);
}

void OutlinedLabel::draw(Canvas& canvas, const Affine& toWindow) {
    static constexpr Point kAround[] = {{-1, -1},  {-1, 1},  {1, -1},   {1, 1},
                                        {-1.5, 0}, {1.5, 0}, {0, -1.5}, {0, 1.5}};
    const Color face = color();
    const int strength = opacity();
    setColor(rim);
    // The copies pile up, so they must fade faster than the face or they would leave a smudge.
    setOpacity(strength * strength * strength / (255 * 255));
    for (const Point step : kAround) Label::draw(canvas, toWindow * Affine{.tx = step.x, .ty = step.y});
    setColor(face);
    setOpacity(strength);
    Label::draw(canvas, toWindow);
}

}  // namespace vexhold::ui
