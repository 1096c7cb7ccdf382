#pragma once

#include "core/MasterRows.h"
#include "core/Unit.h"

namespace vexhold {

/// A monster: a defender of the player's or an opponent's castle, a wild one on a hunting ground, or just
/// its picture on a collection screen. `DB::getMonsterData` makes one with its kind's values.
class Monsters : public Unit {
public:
    static constexpr int kTagBase = 1000;

    Monsters() : Unit(kTagBase) {}
    /// Sets no member, not even `monsterno`. Null when the picture is not loaded.
    static engine::Ref<Monsters> create(int kind);
    void setKind(const MonsterKind& kind);

    void changeMonsAnime(Anime anime);
    /// One small random step within the floor.
    void monsMove();
    void monsAttackMove() { hop(0.4f, 10, 1); }
    /// Adds the attribute badge to the meter; call it once.
    void monsAttributeSet() { addBadge(attribute); }
    void monsHpSet(float ratio) { hpSet(ratio); }
    void monsHpView(bool show) { hpView(show); }
    void monsSetTemptation(bool on) { setTemptation(on); }
    void monsSetBind(bool on) { setBind(on); }
    void monsSetStatusUp(bool on) { setStatusUp(on); }
    /// Turns it to stone.
    void monsSetStorn() { setColor(kGray); }

    bool held = false;  ///< under the player's finger; searches skip it
    bool walkingAway = false;
    bool resting = false;
    bool runningAway = false;
    int enemyTag = 0;  ///< the `actionTag` of the hero it duels
    Personality personality{};

    // From its kind; see `MonsterKind`.
    int monsterno = 0;
    int type = 0;
    int special = 0;
    int isview = 0;
    int rare = 0;
    Attribute attribute{};
    std::string rname;

    // On a hunting ground: the chance in per cent of winning it, and what beating it pays.
    int droprate = 0;
    int huntPoint = 0;
    int huntExp = 0;
};

}  // namespace vexhold
