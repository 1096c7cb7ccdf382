/*
 * Gives the shared reveal its own doors and cut-ins, starts it a second after construction, and
 * leads on to the attack route.
 */
#include "collection/WorldRecruitLayer.h"

#include "core/DB.h"
#include "core/Navigation.h"

namespace vexhold {

WorldRecruitLayer::WorldRecruitLayer(int monsterno, Personality personality)
    : RevealLayer({.closedDoor = "world_door1.png",
                   .openDoor = "world_door2.png",
                   .cutIns = {"world_cutin.png", "world_cutin.png", "world_cutin.png"},
                   .canSave = false,
                   .nicknameCaptionX = -20}) {
    // Without a row for the number nothing is presented, but the cut-in is scheduled all the same.
    if (const auto kind = DB::findMonster(monsterno)) present(*kind, personality);
    scheduleOnce(&WorldRecruitLayer::cutInAction, 1);
}

void WorldRecruitLayer::leave() {
    nav::toRouter(Route::Attack);
}

}  // namespace vexhold
