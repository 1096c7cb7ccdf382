#pragma once

#include <string>

#include "core/Codes.h"

/// The rows of the master database, the game's fixed data. Members are named like the columns.
namespace vexhold {

struct MonsterKind {
    int monsterno = 0;
    std::string name;
    std::string rname;  ///< nickname
    int rare = 0;       ///< 1 to 5
    std::string comment;
    int hp = 0;
    int attack = 0;
    int guard = 0;
    int speed = 0;    ///< seconds a run takes; 0 never moves
    int type = 0;     ///< how it wanders: 0 anywhere, 1 towards a hero, 3 along its row
    int special = 0;  ///< its skill, or 0
    int flagitious = 0;
    Attribute attribute{};
    int isview = 0;  ///< where it is drawn: 1 gold lottery, 2 ticket lottery, 4 world recruit
};

struct EnemyKind {
    int enemyno = 0;
    std::string name;
    std::string comment;
    int hp = 0;
    int attack = 0;
    int guard = 0;
    int speed = 0;
    Attribute type{};
    int movetype = 0;
    int attacktype = 0;  ///< its skill, or 0
    int flagitious = 0;  ///< the notoriety from which it turns up
    int exp = 0;
    int point = 0;
};

struct TrapKind {
    int trapno = 0;
    std::string name;
    std::string comment;
    int hold = 0;   ///< catch rate in per cent
    int point = 0;  ///< price
    int type = 0;
    int special = 0;
    int flagitious = 0;  ///< the notoriety it needs
    int isview = 0;      ///< 1 when the shop sells it
};

struct KingKind {
    int kingno = 0;
    std::string name;
    std::string comment;
    int flagitious = 0;
    int skillvalue = 0;
    int point = 0;
    int isview = 0;  ///< 3 for a secret costume
};

/// A notoriety or charm level.
struct Level {
    int no = 0;
    int level = 0;
    int exp = 0;          ///< the experience needed to reach it
    std::string comment;  ///< its title
};

struct ShopItem {
    int no = 0;
    std::string name;
    std::string comment;
    int point = 0;  ///< price
    int type = 0;
    int value = 0;
    int isview = 0;
};

struct HammerKind {
    int no = 0;
    std::string name;
    std::string comment;
    int type = 0;
    int rare = 0;
};

struct Hint {
    int no = 0;
    std::string title;
    std::string comment;
    int isHint = 0;
};

struct HuntingGround {
    int no = 0;
    int maxfloor = 0;
    int rank = 0;
    std::string name;
    std::string comment;
    GroundType type{};
    std::string startdate;
    std::string enddate;
};

/// A wild monster's place on a hunting ground.
struct GroundMonster {
    static constexpr int kRare = 2;

    int no = 0;
    int listno = 0;  ///< the ground
    int monsterno = 0;
    int floorno = 0;
    int hp = 0;
    float posx = 0;
    float posy = 0;
    int status = 0;  ///< `kRare` for one that shows up only sometimes
    int exp = 0;
    int point = 0;
    int droprate = 0;
};

}  // namespace vexhold
