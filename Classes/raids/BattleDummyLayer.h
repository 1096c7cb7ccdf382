#pragma once

#include "engine/scene/Scene.h"
#include "raids/OpponentLoader.h"

namespace vexhold {

/// Loads an opponent of the player's own world: the one with that user number, or `kAnybody`. When there is
/// no such player, it is the battle screen that says so.
class BattleDummyLayer : public OpponentLoader {
public:
    explicit BattleDummyLayer(int userno) : target(userno) {}
    static engine::Ref<engine::Scene> scene(int userno) {
        return engine::Scene::of<BattleDummyLayer>(userno);
    }

private:
    void onEnterFinished() override {
        after(api::kStepPause, [this] { get_battleUserData({.userno = target}); });
    }

    const int target;
};

}  // namespace vexhold
