/*
 * Keeps the rules of the shop's items apart from its screens, with the preferences as their state.
 * The caller turns a listed item into the one on the shelf with `shownFor` and asks the other
 * functions about that one. `buy` then takes the gold and applies the effect under one guard.
 */
#include "collection/ShopItems.h"

#include "collection/Spend.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"

namespace vexhold::shop {
namespace {

constexpr int kFloorsOnSale = 3;
constexpr int kMaxFloors = 5;
constexpr int kMaxBox = 100;
constexpr int kLevelForKidnapRumour = 100;

void reviveMonsters() {
    for (const OwnedMonster& monster : DB::getMonsListALLData()) {
        DB::setMonsStatus(monster.no, monster.floorno, MonsStatus::Normal, kFullHp, 0, 0, "");
    }
}

void apply(Item item, int quantity) {
    switch (item) {
        case Item::SecondFloor:
        case Item::ThirdFloor:
            if (pref::maxfloor.get() < kMaxFloors) pref::maxfloor.add(1);
            break;
        case Item::WiderFloors:
        // The first purchase sets `extend1` and the next one `extend2`, whichever of the two items
        // was named.
        case Item::WidestFloors: (pref::extend1.get() ? pref::extend2 : pref::extend1).set(true); break;
        case Item::KingRevival: pref::deadtime.set(Common::nowDateStr()); break;
        case Item::MonsterRevival: reviveMonsters(); break;
        case Item::TreasureRumour: pref::gossiptime.set(Common::nowDateStr(0, 1)); break;
        // Only tickets heed `quantity`; the other effects land once per purchase.
        case Item::Ticket: pref::rticket.add(quantity); break;
        case Item::MonsterRoom: pref::monsbox.add(kBoxStep); break;
        case Item::TrapRoom: pref::trapbox.add(kBoxStep); break;
        case Item::KidnapRumour: pref::gossiptime2.set(Common::nowDateStr(0, 0, 3, 5)); break;
    }
}

}  // namespace

Item shownFor(Item listed) {
    if (listed == Item::SecondFloor && pref::maxfloor.get() >= 2) return Item::ThirdFloor;
    if (listed == Item::WiderFloors && pref::extend1.get()) return Item::WidestFloors;
    return listed;
}

bool isSoldOut(Item item) {
    if (item == Item::ThirdFloor) return pref::maxfloor.get() >= kFloorsOnSale;
    if (item == Item::WidestFloors) return pref::extend1.get() && pref::extend2.get();
    // An item without a box yields `nullopt`, which compares as less than any number, so it never
    // sells out.
    return boxSize(item) >= kMaxBox;
}

bool isLocked(Item item) {
    return item == Item::KidnapRumour && pref::flagitious.get() < kLevelForKidnapRumour;
}

std::optional<int> boxSize(Item item) {
    if (item == Item::MonsterRoom) return pref::monsbox.get();
    if (item == Item::TrapRoom) return pref::trapbox.get();
    return std::nullopt;
}

Sale buy(Item item, int price, int quantity) {
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        if (!spend(pref::point, price * quantity)) return Sale::Short;
        apply(item, quantity);
    }
    // The result is read after the guard's block has closed the write.
    return Deed::lastLanded() ? Sale::Made : Sale::Unsaved;
}

}  // namespace vexhold::shop
