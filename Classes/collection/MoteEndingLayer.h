#pragma once

#include "collection/CreditsLayer.h"

namespace vexhold {

/// The ending at the last charm level, which leads to the choice of a bride. It comes round with every
/// cycle, so it can be skipped.
class MoteEndingLayer : public CreditsLayer {
public:
    MoteEndingLayer();

private:
    void pushSkipBtn();
    void soundEffectA() override;
    void soundEffectB() override;
    void changeScene() override;
};

}  // namespace vexhold
