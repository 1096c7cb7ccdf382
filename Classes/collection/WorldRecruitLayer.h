#pragma once

#include "collection/RevealLayer.h"

namespace vexhold {

/// Reveals the monster that defects from another world after the player has beaten one of its castles.
class WorldRecruitLayer : public RevealLayer {
public:
    /// `rankno` is the monster's rarity.
    WorldRecruitLayer(int worldno, int rankno);

private:
    void onEnter() override;
    void leave() override;

    int worldno;
    int rankno;
};

}  // namespace vexhold
