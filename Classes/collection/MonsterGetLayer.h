#pragma once

#include "collection/RevealLayer.h"

namespace vexhold {

/// Reveals the draws of the gold lottery, which have been paid for.
class MonsterGetLayer : public RevealLayer {
public:
    MonsterGetLayer(RecruitRank rareno, int itemnum);
};

}  // namespace vexhold
