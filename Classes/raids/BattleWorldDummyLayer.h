/*
 * Asks for an opponent by world number as soon as the screen has been entered, and turns down an
 * empty world with an error popup.
 */
#pragma once

#include "raids/OpponentLoader.h"

namespace vexhold {

/// Loads a random opponent of another world.
class BattleWorldDummyLayer : public OpponentLoader {
public:
    explicit BattleWorldDummyLayer(int worldno) : target(worldno) {}

private:
    void onEnterFinished() override { get_battleUserData({.worldno = target}); }

    bool rejects(const Reply& user) override {
        // Both values must agree: a reply that names nobody but has a fifth value other than 0 is
        // not rejected here.
        const bool worldIsEmpty = user.integer(1) == Reply::kNobody && user.integer(5) == 0;
        if (worldIsEmpty) ErrPop();
        return worldIsEmpty;
    }

    const int target;
};

}  // namespace vexhold
