#pragma once

#include "collection/RevealLayer.h"

namespace vexhold {

/// Reveals the draws of the ticket centre, which have been paid for. These monsters knock first.
class RecruitLayer : public RevealLayer {
public:
    explicit RecruitLayer(int itemnum);

private:
    /// After `delay` the door shakes and a comic word flashes at that offset from the window's centre.
    void knock(float delay, engine::Point at, float scale);
    void knockSound();
};

}  // namespace vexhold
