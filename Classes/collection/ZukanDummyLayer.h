#pragma once

#include "engine/scene/Layer.h"

namespace vexhold {

/// The loading screen before the encyclopedia. It brings in the charm pictures, which the router leaves out.
class ZukanDummyLayer : public engine::Layer {
public:
    ZukanDummyLayer();

protected:
    void onEnterFinished() override;
};

}  // namespace vexhold
