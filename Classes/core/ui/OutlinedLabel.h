#pragma once

#include "core/ui/Style.h"
#include "engine/scene/Label.h"

namespace vexhold::ui {

/// A text with a rim of another colour, for words that must be read over a picture.
class OutlinedLabel : public engine::Label {
public:
    OutlinedLabel(std::string text, const TextStyle& style, engine::Color rim);

protected:
    void draw(engine::Canvas& canvas, const engine::Affine& toWindow) override;

private:
    engine::Color rim;
};

}  // namespace vexhold::ui
