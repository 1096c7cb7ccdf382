/*
 * Follows one touch at a time, offering it by ascending priority and passing its later events to
 * the layers that accepted it. Handlers may add or remove layers, so the loops walk a copy of
 * strong references and check that a layer is still listed before calling it.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that stays this close to where it came down has not moved.
constexpr float kJitter = 3;

bool holds(const std::vector<Layer*>& layers, const Layer* layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

std::vector<Ref<Layer>> handles(const std::vector<Layer*>& layers) {
    std::vector<Ref<Layer>> result;
    for (Layer* layer : layers) result.push_back(refTo(*layer));
    return result;
}

}  // namespace

void TouchDispatcher::add(Layer& layer) {
    std::erase(registered, &layer);
    // A layer goes ahead of those with equal priority, so the latest one added is offered the
    // touch first.
    registered.insert(std::ranges::lower_bound(registered, layer.priority, {}, &Layer::priority), &layer);
}

void TouchDispatcher::remove(Layer& layer) {
    std::erase(registered, &layer);
    std::erase(claimants, &layer);
}

void TouchDispatcher::began(Point at) {
    // The host may have lost the end of the last touch.
    if (!claimants.empty()) ended(touch.location);
    touch = {at, at, at};
    travelling = false;
    for (const auto& layer : handles(registered)) {
        if (!holds(registered, layer.get()) || !layer->onTouchBegan(touch)) continue;
        // The handler may have removed its own layer, which must not then be kept as a bare
        // pointer.
        if (holds(registered, layer.get())) claimants.push_back(layer.get());
        if (layer->swallowing) break;
    }
}

void TouchDispatcher::moved(Point at) {
    // Once set it lasts for the whole touch, so a finger that returns to its start keeps reporting
    // moves.
    travelling = travelling || (at - touch.start).length() > kJitter;
    if (!travelling || at == touch.location) return;
    touch.previous = touch.location;
    touch.location = at;
    tellClaimants(&Layer::onTouchMoved);
}

void TouchDispatcher::ended(Point at) {
    // Claimants hear of the final position as a move first. A finger lifted 2 points from its
    // start has not travelled, so its end is reported at the start.
    moved(at);
    tellClaimants(&Layer::onTouchEnded);
    claimants.clear();
}

void TouchDispatcher::tellClaimants(void (Layer::*handler)(const Touch&)) {
    for (const auto& layer : handles(claimants)) {
        if (holds(claimants, layer.get())) ((*layer).*handler)(touch);
    }
}

}  // namespace engine
