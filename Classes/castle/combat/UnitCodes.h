#pragma once

/// Names for the numbers that the master data gives to units. The enumerations are plain ones because the
/// units keep the numbers as they come, and a number without a name here is legal.
namespace vexhold {

/// A monster's `special`.
namespace Special {
enum : int {
    None = 0,
    Fire = 1,
    Thunder = 2,
    FireAll = 3,
    Wind = 4,
    Psychic = 5,
    PsychicAll = 6,
    Lure = 7,  ///< Heroes arrive sooner.
    Loot = 8,  ///< Beaten heroes are worth more.
    QuickRevival = 9,
    Poison = 10,
    Barrier = 11,
    PoisonAll = 12,
    Whim = 13,  ///< One of several attacks, by chance.
    Heal = 14,
    GreatHeal = 15,
    Bind = 16,
    Temptation = 17,
    WhimAll = 18,
    Arrow = 19,
    Blast = 20,
    TakeAlong = 21,
    FirstStrike = 22,
    BindAll = 23,
    Quake = 24,
    KnockBack = 25,
    LifeDrain = 26,
    Trickster = 27,  ///< Strikes first, heals, binds or knocks back.
    Convert = 28,
    Pierce = 29,
    SelfDestruct = 30,
    Chaste = 31,
    DeathBolt = 32,
    Reflect = 33,
    Rally = 34,
};
}  // namespace Special

/// A hero's `attacktype`.
namespace AttackType {
enum : int {
    None = 0,
    Fire = 1,
    ThunderAll = 2,
    Arrow = 3,
    Gun = 4,
    HolyLight = 5,
    Heal = 6,
    GreatHeal = 7,
    HealAll = 8,
    Snipe = 9,
    Halve = 10,
    Idle = 11,
    Cure = 12,
    Barrier = 13,
    Rally = 14,
    Immune = 15,
    Steady = 16,  ///< Walks briskly and cannot be knocked back.
    TrapSense = 17,
    RallyAll = 18,
    Bind = 19,
    Pull = 20,
    Temptation = 21,
    Parry = 22,
    TemptationAll = 23,
    Petrify = 24,
};
}  // namespace AttackType

/// A monster's `type`: where it wanders.
namespace WanderRule {
enum : int { Anywhere = 0, ToHero = 1, AlongRow = 3 };
}

/// A hero's `movetype`.
namespace MoveType {
enum : int { Dodge = 2, Charge = 3, Stalk = 4, Meander = 5 };
}

/// A trap's `special`. Every trap that neither poisons nor explodes captures.
namespace TrapSpecial {
enum : int { RangedBait = 1, QuickBait = 2, MeleeBait = 3, Poison = 5, Bomb = 6 };
}

/// A trap's `trapno`.
namespace TrapNo {
enum : int {
    Chest = 1,
    ElectricPlate = 3,
    RangedBait = 4,
    QuickBait = 5,
    MeleeBait = 6,
    MagicCircle = 7,
    Poison = 8,
    Bomb = 9,
};
}  // namespace TrapNo

/// The `enemyno` of heroes that traps treat in a way of their own.
namespace HeroNo {
enum : int { CircleProof = 34, Wary = 47 };
}

}  // namespace vexhold
