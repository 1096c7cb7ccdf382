#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// Offers each touch to the registered layers in order and sends its rest to those that claimed it.
class TouchDispatcher {
public:
    /// Registers the layer, or registers it anew under its present priority.
    void add(Layer& layer);
    /// The layer also loses the touch it holds.
    void remove(Layer& layer);

    void began(Point at);
    void moved(Point at);
    void ended(Point at);

    /// In the order in which a touch is offered.
    const std::vector<Layer*>& layers() const { return registered; }

private:
    void tellClaimants(void (Layer::*handler)(const Touch&));

    std::vector<Layer*> registered;
    std::vector<Layer*> claimants;
    Touch touch;
    bool travelling = false;
};

}  // namespace engine
