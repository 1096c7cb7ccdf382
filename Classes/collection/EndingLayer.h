#pragma once

#include "collection/CreditsLayer.h"

namespace vexhold {

/// The ending at the last notoriety level. It cannot be skipped, and leads through the hub to the charm
/// story's prologue.
class EndingLayer : public CreditsLayer {
public:
    EndingLayer();

private:
    void soundEffectA() override;
    void soundEffectB() override;
    void changeScene() override;
};

}  // namespace vexhold
