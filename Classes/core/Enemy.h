#pragma once

#include "core/MasterRows.h"
#include "core/Unit.h"

namespace vexhold {

/// A hero: an invader of the castle or, on a raid, one of the player's soldiers. `DB::getenemyData` makes
/// one with its kind's values.
class Enemy : public Unit {
public:
    static constexpr int kTagBase = 2000;

    Enemy() : Unit(kTagBase) {}
    /// Sets no member, not even `enemyno`. Null when the picture is not loaded.
    static engine::Ref<Enemy> create(int kind);
    void setKind(const EnemyKind& kind);

    void changeEnemyAnime(Anime anime);
    /// One small random step.
    void enemyMove() { setPosition(stagger(Drawn::LookingRight)); }
    void enemyAttackMove() { hop(0.4f, 14, 3); }
    /// Adds the attribute badge to the meter; call it once.
    void enemyAttributeSet() { addBadge(type); }
    void enemyHpSet(float ratio) { hpSet(ratio); }
    void enemyHpView(bool show) { hpView(show); }
    void enemyHpColor(engine::Color color);
    void enemySetPoison(bool on) { setStatus(poisoned, on, {0, 200, 0}); }
    void enemySetTemptation(bool on) { setTemptation(on); }
    void enemySetBind(bool on) { setBind(on); }
    void enemySetStatusUp(bool on) { setStatusUp(on); }

    /// The bar's colour for soldiers, and for every hero during the charm story.
    static constexpr engine::Color kFriendlyBar{160, 200, 100};

    bool walking = false;
    bool running = false;
    bool blownAway = false;  ///< thrown by a blast, until its next turn
    bool poisoned = false;
    bool surprised = false;  ///< a monster struck first in this duel

    // From its kind; see `EnemyKind`.
    int enemyno = 0;
    Attribute type{};
    int movetype = 0;
    int attacktype = 0;
    int exp = 0;
    int point = 0;
};

}  // namespace vexhold
