#pragma once

#include <gmock/gmock.h>

#include "castle/MainGameLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "engine/Director.h"
#include "support/Journey.h"

namespace vexhold::test {

/// A player who knows the game, about to visit the castle.
class Castle : public Journey {
public:
    static constexpr int kJelly = 1;  ///< Back five minutes after a fall.
    static constexpr int kSkeleton = 3;
    static constexpr int kWerewolf = 11;  ///< Of rarity 2; obeys from notoriety 9.
    static constexpr int kMinotaur = 34;
    static constexpr int kVillager = 1;
    static constexpr int kGuardsman = 11;
    static constexpr int kChest = 1;

    static constexpr engine::Point kMonsterTab{55, 205};
    static constexpr engine::Point kTrapTab{175, 205};

    /// With the experience that the level takes and no more, and no share offer due.
    void beginAt(int level, const Device& device = {}) {
        begin(device);
        skipTutorials();
        give(pref::flagitious, level);
        give(pref::exp, DB::getFlagitiousData(level).exp);
        give(pref::snsfire1time, Common::nowDateStr());
    }

    template <class T>
    static void give(pref::Key<T> key, const std::type_identity_t<T>& value) {
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        key.set(value);
    }

    /// Gives the player a monster and returns its row number.
    static int own(int monsterno, int floorNo = kOffFloor, engine::Point at = {}, int hp = -1) {
        const MonsterKind kind = DB::getMonsterDataZukan(monsterno);
        DB::regMonsStatus(monsterno, kind.hp, Personality::Coward, kind.attribute, kind.rare);
        const int listNo = DB::getMonsListALLData().back().no;
        DB::setMonsStatus(listNo, floorNo, MonsStatus::Normal, hp, at.x, at.y, "");
        return listNo;
    }

    static void ownTrap(int trapno, int floorNo = kOffFloor, engine::Point at = {}) {
        DB::regTrapList(trapno);
        DB::setTrapStatus(DB::getTrapListData(DB::kEveryFloor).back().no, floorNo, at.x, at.y);
    }

    static void invade(int enemyno, int floorNo, engine::Point at, int hp = 0,
                       EnemyStatus status = EnemyStatus::Normal) {
        DB::regEnemyStatus(enemyno, hp);
        DB::setEnemyStatus(DB::getenemyList(kOffFloor).back().no, floorNo, status, hp, at.x, at.y);
    }

    MainGameLayer& visit() { return open<MainGameLayer>(); }
    MainGameLayer& castle() const { return current<MainGameLayer>(); }
    void leave() { open<engine::Node>(); }
    bool shows(int tag) const { return castle().child(tag) != nullptr; }

    /// Taps the open and close tab, and waits for the slide.
    void toggleArea() {
        tap(castle().child(CastleTag::Area)->position() + kOpenCloseTab);
        wait(0.4);
    }

    /// The middle of a thumbnail in a strip that is not scrolled.
    static engine::Point slot(int index) { return {40 + 76 * index, 148}; }

    template <class T>
    std::vector<T*> onFloor(int floorNo) const {
        std::vector<T*> found;
        for (const auto& node : castle().child(floorNo)->children()) {
            if (auto* unit = dynamic_cast<T*>(node.get())) found.push_back(unit);
        }
        return found;
    }

    /// Has the castle run its level check, by way of the popup of a small haul from a hunt.
    void visitAndCheckLevel() {
        give(pref::stockpoint, 1);
        pref::isHunt.set(true);
        visit();
        press(kClose);
    }
};

}  // namespace vexhold::test
