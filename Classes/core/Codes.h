#pragma once

#include <type_traits>

/// The numbered codes that the databases, the server and the screens share. The numbers are stored and
/// sent, so they never change. Stored data may hold a number that has no name here.
namespace vexhold {

/// The number behind a code.
template <class Code>
requires std::is_enum_v<Code>
constexpr int code(Code value) {
    return static_cast<int>(value);
}

/// What a monster or hero is strong and weak against. Only heroes are good, only monsters evil.
enum class Attribute { None, Ranged, Melee, Quick, Good, Evil };

enum class Personality {
    None,         ///< wild monsters
    Airhead,      ///< a little more hp
    Dark,         ///< a little more guard
    Prankster,    ///< a little more attack
    Cool,         ///< more attack, less guard
    Coward,       ///< faster
    Eccentric,    ///< much more hp and attack
    Romantic,     ///< much faster, much more guard
    Awakened,     ///< everything rises
    Enlightened,  ///< more guard, cannot walk, immune to ranged attacks
    Reroll,       ///< no monster has it: it is the hammer that draws a new personality
    Stubborn,     ///< more guard, cannot walk or be moved
    Lively,       ///< faster, heals better
};

/// Draws the personality of a monster the player gains, from Airhead to Romantic. Uses up one draw.
Personality getPersonalType();

/// The floor of a monster or trap in the box, a hero in the waiting queue and a soldier in reserve.
inline constexpr int kOffFloor = 0;
/// The floor of a beaten hero whose row is about to be deleted.
inline constexpr int kOutOfPlay = -1;
/// The hit points with which `DB::setMonsStatus` heals a monster fully.
inline constexpr int kFullHp = -1;

// The `isview` of the monsters that each draw offers.
inline constexpr int kGoldLottery = 1;
inline constexpr int kTicketLottery = 2;
inline constexpr int kWorldRecruit = 4;

/// An owned monster's status. `NotDead` is only for asking, `Keep` only for updating.
enum class MonsStatus { NotDead = -1, Keep, Normal, Dead, Tempted, Bound, StatusUp };
/// An invading hero's status. `Keep` is only for updating.
enum class EnemyStatus { Keep = -1, Queued, Normal, Poisoned, Bound, Tempted, StatusUp };
/// A wild monster's status during a hunt. `Keep` is only for updating.
enum class WildStatus { Keep, Alive, Beaten, Won };

/// The order of a monster list: the "monssorttype" preference minus 1.
enum class MonsSort { Acquisition, Attribute, Rarity };

/// The kinds of encyclopedia entry.
enum class ZukanType { None, Monster, Flagitious, King, Enemy, Mote, Photo };
/// The encyclopedia's two sides. Normal is monsters up to 68 and 99, and heroes up to 30.
enum class Side { Both, Normal, Hidden };

/// What an action-history entry tells, and so what its value is.
enum class HistoryType {
    FlagitiousUp = 1,  ///< the new notoriety level
    KingDeath,         ///< the deaths so far
    Attack,            ///< the number of the attack record
    Attacked,          ///< the number of the away-battle record
    MoteUp,            ///< the new charm level
};

enum class CastleItemType { None, Monster, Trap };
enum class SoldierGroup { All, Reserve, Deployed };
enum class DownloadState { Pending, Stored, Any };
/// Images and sheets exist once a resolution; a file of any other type is the same for all.
enum class FileType { Image = 1, Sheet };

enum class TweetType { Normal = 1, Panic, Dead };
enum class GroundType { Regular = 1, Limited };
enum class RecruitRank { A = 1, B, C, Ticket };

/// Which costumes to list. A value above 0 selects the costumes of that `isview`.
enum class KingFilter { Secret = -2, NotSecret, All, Regular };

/// Which heroes may turn up, by their `isview` class: 0 extra, 1 regular, 2 special.
enum class HeroFilter {
    Regular,
    RegularOrExtra,
    Extra,
    RegularOrSpecial,
    Any,
    RegularGoodOrExtra,
    GoodOrExtra,
    Ranged = 10,  ///< this and the next two: the regular and special heroes of one attribute
    Melee,
    Quick,
};

}  // namespace vexhold
