#include "collection/WorldRecruitLayer.h"

#include "core/DB.h"
#include "core/Navigation.h"

namespace vexhold {

WorldRecruitLayer::WorldRecruitLayer(int worldno, int rankno)
    : RevealLayer({.closedDoor = "world_door1.png",
                   .openDoor = "world_door2.png",
                   .cutIns = {"world_cutin.png", "world_cutin.png", "world_cutin.png"},
                   .canSave = false,
                   .nicknameCaptionX = -20}),
      worldno(worldno),
      rankno(rankno) {
    scheduleOnce(&WorldRecruitLayer::cutInAction, 1);
}

void WorldRecruitLayer::onEnter() {
    RevealLayer::onEnter();
    // Hired on stage, and not before the battle's screen has gone, so that a hire that cannot be saved says
    // so over this one.
    hire(1, [this] { return DB::getRecruitWorldMons(worldno, rankno); });
}

void WorldRecruitLayer::leave() {
    nav::toRouter(Route::Attack);
}

}  // namespace vexhold
