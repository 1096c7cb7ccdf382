#pragma once

#include "collection/RevealLayer.h"

namespace vexhold {

/// Reveals the monster that defects from another world after the player has beaten one of its castles. The
/// battle's result has given him to the player.
class WorldRecruitLayer : public RevealLayer {
public:
    WorldRecruitLayer(int monsterno, Personality personality);

private:
    void leave() override;
};

}  // namespace vexhold
