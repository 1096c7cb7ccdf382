#pragma once

#include "collection/StoryLayer.h"
#include "core/Sound.h"

namespace vexhold {

/// The quarrel that opens the charm story: the king has conquered the world and is still not popular, and
/// his advisor walks out. Nothing is saved before the last button, so the prologue returns until then.
class MotePrologueLayer : public StoryLayer {
public:
    MotePrologueLayer();

private:
    // The steps, in order.
    void praise();
    void tantrum();
    void punishment();
    void walkOut();
    void resolution();
    void invitation();

    void addFightCloud();
    void recastAdvisor(int monsterno);
    void jiParticle(const char* file, BattleSound sound);
    void changeScene();
};

}  // namespace vexhold
