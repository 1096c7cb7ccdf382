#pragma once

#include "core/Codes.h"
#include "core/FloorPiece.h"

namespace vexhold {

/// What monsters and heroes have in common: fighting values, the statuses both can suffer, and the
/// hit-point meter over their heads.
class Unit : public FloorPiece {
public:
    static constexpr int kMeterTag = 10;
    static constexpr int kBarTag = 11;    ///< a child of the meter
    static constexpr int kBadgeTag = 20;  ///< likewise

    /// Fills the bar to hit points over maximum; 0 hides it.
    void hpSet(float ratio);
    /// Shows or hides the meter, unless the player has turned meters off.
    void hpView(bool show);

    // Each sets the flag and the tint. Clearing one turns the unit white even if another is still on.
    void setTemptation(bool on) { setStatus(tempted, on, {200, 100, 100}); }
    void setBind(bool on) { setStatus(bound, on, kGray); }
    void setStatusUp(bool on) { setStatus(statusUp, on, {255, 200, 0}); }

    bool tempted = false;
    bool bound = false;
    bool statusUp = false;
    int hp = 0;
    int maxHp = 0;  ///< hit points when it was placed
    int attack = 0;
    int guard = 0;
    int speed = 0;  ///< how long its moves take; 0 never moves
    int flagitious = 0;
    std::string name;
    std::string comment;

protected:
    using FloorPiece::FloorPiece;

    template <class Kind>
    void takeValues(const Kind& kind) {
        name = kind.name;
        comment = kind.comment;
        hp = kind.hp;
        attack = kind.attack;
        guard = kind.guard;
        speed = kind.speed;
        flagitious = kind.flagitious;
    }

    static void defineGaits(const std::string& prefix, const std::string& first, const std::string& second);
    void addMeter(engine::Color barColor);
    void addBadge(Attribute attribute);
    engine::Node* bar() const;
    void setStatus(bool& flag, bool on, engine::Color color);
    /// Which way the unit's pictures look before they are flipped.
    enum class Drawn { LookingLeft, LookingRight };
    /// Turns the unit at random and gives where a small step would take it, which is the way it then faces.
    /// Uses up four draws.
    engine::Point stagger(Drawn drawn);
};

}  // namespace vexhold
