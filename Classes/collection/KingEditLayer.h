#pragma once

#include <array>
#include <vector>

#include "core/Rows.h"
#include "engine/scene/Layer.h"

namespace vexhold {

/// The wardrobe. The king stands on a stage and changes into the next or the previous of his costumes
/// behind its curtains; the one he shows is the one he wears. Below are his level and his record of raids.
class KingEditLayer : public engine::Layer {
public:
    KingEditLayer();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum class Direction { Previous = -1, Next = 1 };

    void addStage();
    void addStanding();
    void showKing(int kingno);
    void drawCurtains(float width);
    void pushSankakuBtn(Direction towards);
    void beginChange(Direction towards);
    void changeKing();
    void pushBtn();

    std::vector<OwnedKing> costumes;
    int index = 0;
    Direction direction = Direction::Next;
    engine::Node* stage = nullptr;
    std::array<engine::Node*, 2> curtains{};
};

}  // namespace vexhold
