#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MasterRows.h"
#include "core/Rows.h"
#include "engine/Ref.h"

namespace vexhold {

class Enemy;
class King;
class Monsters;
class Trap;

/// The player's database and the master database, both in the writable folder.
inline constexpr const char* db_file_name = "app_data.db";
inline constexpr const char* basedb_file_name = "data.db";

/// The only way to the two databases. It has no state: every operation opens its own connection and closes
/// it again, so a migration can swap the file between any two calls. That costs about 0.1 ms a read and
/// 1 ms a write; keep calls out of per-frame code.
///
/// Nothing here reports failure. With a missing, empty or damaged file, or a number that has no row, writes
/// do nothing and reads give an empty list, no row, a default row or 0. Lists are in row order unless
/// said otherwise.
class DB {
public:
    /// Runs one schema statement. False when it had something to do and could not: a column that is already
    /// there is no failure, a file that cannot be read or written is.
    static bool createTable(const char* statement);
    /// Creates or upgrades the player's tables, and empties the two that hold the opponent. False when
    /// the file could not be written.
    static bool init_app();
    enum class PlayerFile { Sound, Incomplete, NotADatabase };
    /// What became of the player's database. One that lacks a table or a column of the schema is
    /// incomplete, and so is a file that cannot be opened.
    static PlayerFile checkPlayerFile();
    /// Moves the player's database aside, under another name, so that the next operation starts a new one.
    /// False when it stays where it is.
    static bool setPlayerFileAside();

    // Owned monsters

    /// Adds a monster to the box.
    static void regMonsStatus(int monsterno, int hp, Personality personality, Attribute attribute, int rare);
    /// A coordinate of 0 keeps the stored one, except in the box. `hp` below 0 means full; 0 keeps the
    /// stored value when `activetime` is empty and means full otherwise.
    static void setMonsStatus(int listno, int floorno, MonsStatus status, int hp, float posx, float posy,
                              const std::string& activetime);
    /// `Attribute::None` and rarity 0 keep the stored values.
    static void setMonsStatus2(int listno, Attribute attribute, int rare);
    static void setMonsPersonality(int listno, Personality personality);
    static std::optional<OwnedMonster> getMonsList(int listno);
    /// The monsters of one floor and status. `MonsStatus::NotDead` always sorts by attribute.
    static std::vector<OwnedMonster> getMonsListData(MonsStatus status, int floorno,
                                                     MonsSort sort = MonsSort::Acquisition);
    static std::vector<OwnedMonster> getMonsListALLData();
    /// Counts the owned monsters of one kind, or all of them for 0.
    static int getMyMonsCnt(int monsterno);
    static void delMonsList(int listno);
    /// Puts every monster into the box, alive.
    static void setMonsFloorReset();

    // Invading heroes

    /// Adds a hero to the waiting queue.
    static void regEnemyStatus(int enemyno, int hp);
    /// 0 keeps the stored `hp` or coordinate.
    static void setEnemyStatus(int listno, int floorno, EnemyStatus status, int hp, float posx, float posy);
    static std::vector<Invader> getenemyList(int floorno);
    static void delEnemyList(int listno);
    static void delEnemyAllData();

    // Owned traps

    /// Adds a trap to the box.
    static void regTrapList(int trapno);
    /// A coordinate of 0 keeps the stored one.
    static void setTrapStatus(int listno, int floorno, float posx, float posy);
    /// The traps of one floor, or all of them for `kEveryFloor`.
    static std::vector<OwnedTrap> getTrapListData(int floorno);
    static constexpr int kEveryFloor = -1;
    static void delTrapList(int listno);
    /// Puts every trap into the box.
    static void setTrapFloorReset();
    static int getMyTrapNum(int trapno);

    // Floor counters

    /// Adds slots to a floor. The first call for a floor only gives it its 2 monster slots and 1 trap slot.
    static void setFloorStatus(int floorno, int monsters, int traps);
    static std::optional<FloorSlots> getFloorStatus(int floorno);

    // Soldiers

    static constexpr int kMaxSoldiersOfAKind = 100;
    /// Adds a soldier to the reserve, unless its kind is full.
    static void regBrainwashList(int enemyno, int hp);
    /// Sends out the kind's oldest reserve soldier, on floor 1 with `marker` as its status and `huntno`.
    static std::optional<Soldier> startBrainwashList(int enemyno, int marker);
    /// A negative `status` or `huntno` keeps the stored one, as does 0 for `hp` or a coordinate.
    static void setBrainwashList(int listno, int floorno, int status, int hp, float posx, float posy,
                                 int huntno);
    static void delBrainwashList(int listno);
    /// Deletes the soldiers still out under a marker.
    static void delBrainwashListALL(int marker);
    /// Soldiers by kind: the reserve with the highest kind first, the other groups with the largest first.
    static std::vector<SoldierCount> getBrainwashList(SoldierGroup group);
    /// Returns every soldier to the reserve.
    static void delBrainwashOverList();
    /// Likewise, then deletes those whose kind is outside 1 to `heroCount`. A count of 0 deletes nobody.
    static void refreshBrainwashList(int heroCount);

    // Wild monsters of a hunt

    /// Adds a living wild monster.
    static void regtmpMonsStatus(int huntno, int floorno, int monsterno, int hp, float posx, float posy,
                                 int droprate, int huntexp, int huntpoint);
    /// 0 keeps the stored `droprate`, the stored `hp` when `activetime` is empty, and a stored coordinate
    /// unless the floor is 0.
    static void settmpMonsStatus(int listno, int floorno, WildStatus status, int hp, float posx, float posy,
                                 const std::string& activetime, int droprate);
    static std::vector<WildMonster> gettmpMonsListData(int huntno, int floorno, WildStatus status);
    static void deltmpMonsList(int huntno, int floorno);

    // The next opponent

    static void regBattleUserData(const Opponent& opponent);
    static void delBattleUserData();
    static std::optional<Opponent> getBattleUserData(int userno);
    static void regBattleCastleData(const CastleItem& item);
    /// Puts these items in place of the whole castle, all or nothing.
    static void replaceBattleCastleData(const std::vector<CastleItem>& castle);
    static void delBattleCastleData();
    static std::vector<CastleItem> getBattleCastleData(int userno, int floorno);
    static std::optional<CastleItem> getBattleCastleData(int no);
    /// A coordinate of 0 keeps the stored one unless the floor is 0.
    static void setBattleCastleData(int listno, int floorno, int hp, float posx, float posy);

    // Battle records

    /// Stores the record dated now, whatever its `date`. Returns its number, or 0 when it could not be
    /// stored.
    static int regAggressionRecode(const AttackRecord& record);
    /// The newest record dated after `date`.
    static std::optional<AttackRecord> sendAggressionRecode(const std::string& date);
    static std::optional<AttackRecord> getAggressionRecode(int no);
    /// Counts the raids the player lost (true) or won (false).
    static int getAggressionRecodeCnt(bool lost);
    /// Returns the new record's number, or 0 when it could not be stored.
    static int regBattleRecode(const AwayBattle& battle);
    static std::optional<AwayBattle> getBattleRecode(int no);
    static void setBattleRecode(int no, int isRevenge);
    static int getBattleRecodeCnt(bool isDead);

    // The world war. `status` names the set of results that a row belongs to.

    static void setWorldBattleResult(int winworldno, int loseworldno, int winnum, int status);
    static void delWorldBattleResult();
    /// A world's score against each rival. The rival's two members are 0 when it has no row of its own.
    static std::vector<WorldScore> getWorldBattleResult(int worldno, int status);
    /// The score of two worlds. A side without a row counts 1 win.
    static WorldScore getWorldBattleResultData(int myworld, int otherworld, int status);

    // Encyclopedia, costumes and hammers

    /// Unlocks an entry, once. Number 0 is no entry.
    static void setZukanList(int itemno, ZukanType itemtype);
    /// `normalOnly` leaves out the monsters and heroes of the hidden side.
    static std::vector<ZukanEntry> getMyZukanList(ZukanType itemtype, bool normalOnly);
    /// Empty while the entry is locked.
    static std::vector<ZukanEntry> getMyZukanCheck(ZukanType itemtype, int itemno);
    /// Records a costume as owned, once.
    static void regKingListData(int kingno);
    static std::vector<OwnedKing> getKingList();
    /// Whether the costume is owned.
    static bool getmyKingData(int kingno);
    /// Adds one hammer.
    static void regHammerData(int itemno);
    /// Uses up `count` hammers, unless none is held.
    static void setHammerData(int itemno, int count);
    /// For 0, every kind of which some are held; otherwise that kind's row, even when it is down to 0.
    static std::vector<OwnedHammer> getMyHammerList(int itemno);

    // History, notices and downloads

    /// A repeated pair of type and value only renews its date.
    static void regActionHistory(HistoryType type, int value, const std::string& date);
    /// The latest 100, latest first.
    static std::vector<HistoryEntry> getActionHistory();
    /// Trims the history to the latest 150.
    static void delActionHistory();
    /// Stores a notice dated now, unless its number is stored already.
    static void regInfoData(int infono, const std::string& info_id, int info_val, const std::string& comment,
                            const std::string& title);
    /// Trims the notices to the latest 50.
    static void delInfoData();
    /// The latest 50, latest first.
    static std::vector<Notice> getInfoDataList();
    /// The notice of that number, or the latest for 0.
    static std::optional<Notice> getInfoData(int infono);
    /// Marks a notice as read.
    static void setInfoCheck(int infono);
    /// Adds or rewrites a file's row and makes it pending.
    static void regdlData(int fileno, const std::string& filename, FileType filetype, int filever);
    /// Newest first.
    static std::vector<Download> getdlDataList(DownloadState which);
    /// The stored files of one type, newest first.
    static std::vector<Download> getdlDataTypeList(FileType filetype);
    static std::optional<Download> getdlData(int fileno);
    static void setisDLCheck(int fileno, DownloadState isDL);
    static void deldlData(int fileno);

    // Master data as game pieces. A piece is null (and left out of a list) when its picture is not loaded,
    // and keeps its defaults when the kind has no row.

    static engine::Ref<Monsters> getMonsterData(int no);
    /// Null for hero 0.
    static engine::Ref<Enemy> getenemyData(int no);
    static engine::Ref<Trap> getTrapData(int no);
    /// The shop's traps, with `isview` left at 0.
    static std::vector<engine::Ref<Trap>> getTrapAllData();
    static engine::Ref<King> getKingListData(int kingno);
    /// `isview` is filled only for `Secret` and `NotSecret`.
    static std::vector<engine::Ref<King>> getKingAllData(KingFilter which);

    // Master kinds as rows, which need no picture. The `find` family is the way to ask whether a kind
    // exists; before deleting anything over a "no", make sure that the table is readable.

    static std::optional<MonsterKind> findMonster(int no);
    static std::optional<EnemyKind> findEnemy(int no);
    static std::optional<TrapKind> findTrap(int no);
    static std::optional<KingKind> findKing(int no);
    enum class KindTable { Monster, Enemy, Trap, King };
    /// Whether the table can be read to its end and holds any kind.
    static bool isReadable(KindTable table);

    /// A default row when the kind does not exist.
    static MonsterKind getMonsterDataZukan(int no);
    static std::vector<MonsterKind> getMonsAllData(Side side);
    static std::vector<EnemyKind> getEnemyAllData(Side side);
    /// The heroes that a notoriety level attracts.
    static std::vector<EnemyKind> getenemyFlagitious(int level, HeroFilter filter);
    static std::vector<TrapKind> shopTraps();
    static std::vector<KingKind> kingKinds(KingFilter which);
    /// Counts every monster kind, whatever the argument.
    static int getMonsCnt(int ignored = 0);
    static int maxEnemyNum(Side side);
    static int getTrapCnt();
    static int getKingCnt();
    /// Every hero number, ordered by attribute.
    static std::vector<int> sortEnemy(int ignored = 0);
    /// Every monster number, ordered by attribute (2) or rarity (3); empty for any other order.
    static std::vector<int> sortMonster(int order);

    /// Draws the lottery's monster. Uses up one draw.
    static std::optional<MonsterKind> getRecruitMons(RecruitRank rank);
    /// Draws one of a world's own monsters of that rarity.
    static std::optional<MonsterKind> getRecruitWorldMons(int world, int rare);

    // Other master data. A number without a row gives a default row, whose `no` is 0.

    static std::vector<std::string> getKingTweet(TweetType type);
    static Level getFlagitiousData(int level);
    static Level getMoteData(int level);
    /// The highest level that this much experience reaches.
    static Level getFlagitiousNo(int exp);
    static Level getMoteNo(int exp);
    /// The items on sale.
    static std::vector<ShopItem> getItemAllData();
    static ShopItem getItemData(int no);
    static HammerKind getHammerData(int no);
    /// The hammers of `isview` 1 or 2; both for any other value.
    static std::vector<HammerKind> getHammerList(int which);
    static std::vector<Hint> getHintListData();
    /// A random hint for 0.
    static Hint getHintData(int no);
    /// The grounds open at that date-time, by rank.
    static std::vector<HuntingGround> getHeadHundList(const std::string& date, GroundType type);
    static HuntingGround getHeadHuntData(int no);
    /// A floor's wild monsters. Each rare one uses up a draw and is there one time in four.
    static std::vector<GroundMonster> getHeadHuntMonsData(int listno, int floorno);
};

}  // namespace vexhold
