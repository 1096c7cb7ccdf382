/*
 * Rewrites the save at the turning points of the charm story. Each of the three public functions
 * holds one `GuardedWrite` over the user info and the parameters for its whole length, and the two
 * helpers take no guard themselves, so they must be called under one.
 */
#include "collection/CharmStory.h"

#include <algorithm>

#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"

namespace vexhold::charm {

namespace {

void startCycle(const std::string& title) {
    pref::isMode.set(1);
    // `exp` is not reset; the cycle just notes where it stood at the start.
    pref::motestart.set(pref::exp.get());
    pref::motelevel.set(0);
    pref::motesname.set(title);
}

void giveWeddingGift() {
    constexpr int kHp = 220;
    constexpr int kRarity = 5;
    // An encyclopedia entry means that the gift was given before, so a repeated call adds nothing.
    if (!DB::getMyZukanCheck(ZukanType::Monster, kEnragedAdvisor).empty()) return;
    DB::regMonsStatus(kEnragedAdvisor, kHp, getPersonalType(), Attribute::Evil, kRarity);
    DB::setZukanList(kEnragedAdvisor, ZukanType::Monster);
    pref::mons98.set(true);
}

}  // namespace

void begin() {
    // The story starts and the advisor walks out in one deed.
    GuardedWrite guard({Guard::UserInfo, Guard::Param});
    startCycle(pref::subname.get());
    const std::vector<OwnedMonster> monsters = DB::getMonsListALLData();
    const auto advisor = std::ranges::find(monsters, kAdvisor, &OwnedMonster::monsterno);
    // Deletes by the entry's own `no`, so a single advisor leaves even if several are owned.
    // Without one the story starts all the same.
    if (advisor != monsters.end()) DB::delMonsList(advisor->no);
}

void beginAnotherCycle() {
    GuardedWrite guard({Guard::UserInfo, Guard::Param});
    startCycle("將世界推進了恐怖的深淵");
    if (pref::motenum.add(1) == 1) giveWeddingGift();
}

void restartNotoriety() {
    GuardedWrite guard({Guard::UserInfo, Guard::Param});
    pref::isMode.set(0);
    pref::motestart.set(0);
    pref::motelevel.set(0);
    pref::motesname.set("");
    pref::flagitious.set(1);
    pref::exp.set(0);
    pref::subname.set(DB::getFlagitiousData(1).comment);
    if (!pref::mons98.get()) giveWeddingGift();
}

}  // namespace vexhold::charm
