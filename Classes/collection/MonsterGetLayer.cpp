/*
 * Hands the inherited reveal its door and cut-in pictures, asks it to hire itemnum monsters drawn
 * by rank, and schedules the cut-in for one second later.
 */
#include "collection/MonsterGetLayer.h"

#include "core/DB.h"

namespace vexhold {

MonsterGetLayer::MonsterGetLayer(RecruitRank rareno, int itemnum)
    : RevealLayer({.closedDoor = "normal_door1.png",
                   .openDoor = "normal_door2.png",
                   .cutIns = {"recruit_cutin1.png", "recruit_cutin2.png", "recruit_cutin3.png"}}) {
    hire(itemnum, [rareno] { return DB::getRecruitMons(rareno); });
    scheduleOnce(&MonsterGetLayer::cutInAction, 1);
}

}  // namespace vexhold
