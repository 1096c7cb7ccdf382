#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A text, placed by its anchor (the centre by default) and drawn in the node's colour, white at first.
/// Without a box the label is as large as its lines; with one it wraps to the box's width and drops the
/// lines below its height, though never the first.
class Label : public Node {
public:
    Label(std::string text, Font font, TextBox box = {});

    static Ref<Label> create(std::string text, Font font, TextBox box = {}) {
        return make<Label>(std::move(text), font, box);
    }

    const std::string& text() const { return content; }
    void setText(std::string text);
    Font font() const { return face; }
    void setFont(Font font);
    const TextLayout& layout() const { return lines; }

protected:
    void draw(Canvas& canvas, const Affine& toWindow) override;

private:
    void layOut();

    std::string content;
    Font face;
    TextBox frame;
    TextLayout lines;
    Ref<Texture> image;
    float imageScale = 0;
};

}  // namespace engine
