/*
 * Registers a layer for touches while it is on stage with touches enabled, and removes it
 * otherwise.
 */
#include "engine/scene/Layer.h"

#include "engine/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    setPlacedByCorner(true);
    setContentSize(windowSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled == enabled) return;
    touchEnabled = enabled;
    // The flag must be set first, as `stageChanged` reads it to choose between adding and
    // removing.
    stageChanged();
}

void Layer::setTouchPriority(int newPriority) {
    if (priority == newPriority) return;
    priority = newPriority;
    stageChanged();
}

void Layer::stageChanged() {
    if (isOnStage() && touchEnabled) {
        director().touches().add(*this);
    } else {
        director().touches().remove(*this);
    }
}

}  // namespace engine
