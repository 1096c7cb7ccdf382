#include "collection/WorldRecruitLayer.h"

#include "core/DB.h"
#include "core/Navigation.h"

namespace vexhold {

WorldRecruitLayer::WorldRecruitLayer(int worldno, int rankno)
    : RevealLayer({.closedDoor = "world_door1.png",
                   .openDoor = "world_door2.png",
                   .cutIns = {"world_cutin.png", "world_cutin.png", "world_cutin.png"},
                   .canSave = false,
                   .nicknameCaptionX = -20}) {
    hire(DB::getRecruitWorldMons(worldno, rankno));
    scheduleOnce(&WorldRecruitLayer::cutInAction, 1);
}

void WorldRecruitLayer::leave() {
    nav::toRouter(Route::Attack);
}

}  // namespace vexhold
