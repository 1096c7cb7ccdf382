#pragma once

#include <string>

#include "core/Codes.h"

/// The rows of the player's database. Members are named like the columns; `no` is the row's number, which
/// the database assigns (leave it out when registering) and the game pieces carry as `listNo`.
namespace vexhold {

struct OwnedMonster {
    int no = 0;
    int monsterno = 0;
    int floorno = 0;
    int hp = 0;  ///< 0 means full
    float posx = 0;
    float posy = 0;
    MonsStatus status{};
    std::string activetime;  ///< the revival time while dead
    Personality personality{};
};

/// A hero in the castle or waiting at its door.
struct Invader {
    int no = 0;
    int enemyno = 0;
    int hp = 0;
    float posx = 0;
    float posy = 0;
    EnemyStatus status{};
};

struct OwnedTrap {
    int no = 0;
    int trapno = 0;
    int floorno = 0;
    float posx = 0;
    float posy = 0;
};

struct FloorSlots {
    int monsnum = 0;
    int trapnum = 0;
};

/// A soldier that has just been sent out.
struct Soldier {
    int listno = 0;
    int enemyno = 0;
};

struct SoldierCount {
    int cnt = 0;
    int enemyno = 0;
};

/// A wild monster of the hunt under way.
struct WildMonster {
    int no = 0;
    int monsterno = 0;
    int floorno = 0;  ///< 0 once beaten
    int hp = 0;
    float posx = 0;
    float posy = 0;
    WildStatus status{};
    std::string activetime;
    int huntno = 0;    ///< the hunting ground
    int droprate = 0;  ///< chance in per cent of winning it
    int huntexp = 0;
    int huntpoint = 0;
};

/// The player whose castle is raided next.
struct Opponent {
    int no = 0;
    int userno = 0;
    std::string uname;
    int flagitious = 0;
    int kingno = 0;
    int maxfloor = 0;
    int isRevenge = 0;  ///< 1 for a revenge within the player's own world
    int worldno = 0;
};

/// A monster or trap in the opponent's castle.
struct CastleItem {
    int no = 0;
    int userno = 0;
    int floorno = 0;
    CastleItemType itemtype{};
    int itemno = 0;  ///< the kind
    int hp = 0;
    float posx = 0;
    float posy = 0;
    Personality personality{};
};

/// A raid the player fought.
struct AttackRecord {
    int no = 0;
    std::string date;
    int battle_uno = 0;  ///< the defender
    std::string battle_uname;
    int getpoint = 0;  ///< what the player won
    int getexp = 0;
    int isDead = 0;        ///< 1 when the defender's king fell
    int battle_point = 0;  ///< what the defender won
    int battle_exp = 0;
    int battle_enemynum = 0;  ///< soldiers lost to the defender's traps
    int worldno = 0;
};

/// A raid on the player's castle, as the server reported it.
struct AwayBattle {
    int no = 0;
    std::string date;
    int battle_uno = 0;  ///< the attacker
    std::string battle_uname;
    int point = 0;
    int exp = 0;
    int isDead = 0;     ///< 1 when the player's king fell
    int isRevenge = 0;  ///< 1 once answered
    int battle_enemynum = 0;
    int battle_worldno = 0;
    int battle_messageno = 0;
};

/// The wins of two worlds over each other.
struct WorldScore {
    int myworldno = 0;
    int myworldwinnum = 0;
    int otherworldno = 0;
    int otherworldwinnum = 0;
};

struct ZukanEntry {
    int no = 0;
    int itemno = 0;
    ZukanType itemtype{};
};

struct OwnedKing {
    int no = 0;
    int kingno = 0;
};

struct OwnedHammer {
    int no = 0;
    int itemno = 0;
    int num = 0;
};

struct HistoryEntry {
    int no = 0;
    std::string date;
    HistoryType type{};
    int value = 0;
};

struct Notice {
    int no = 0;
    std::string date;
    int infono = 0;
    std::string info_id;  ///< the kind: "point", "rticket", "clean", "mons", "infourl" or a plain one
    int info_val = 0;
    std::string comment;
    std::string title;
    int isCheck = 0;  ///< 1 once read
};

struct Download {
    int no = 0;
    int fileno = 0;
    std::string filename;
    FileType filetype{};
    int filever = 0;
    DownloadState isDL{};
};

}  // namespace vexhold
