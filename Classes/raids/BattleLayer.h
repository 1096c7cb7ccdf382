#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MasterRows.h"
#include "core/Rows.h"
#include "core/ServerClient.h"
#include "core/ui/Share.h"
#include "raids/RaidLayer.h"
#include "raids/RaidRewards.h"

namespace vexhold {

/// An attack on another player's castle, which a loader has copied into the save. The battle is won when a
/// soldier reaches the king, and lost when no soldier or no time is left. Either way it is recorded and
/// reported to the server, and counted in a running event, before its result is shown and its gains are put
/// into the raid stock.
class BattleLayer : public RaidLayer, private ServerClient {
public:
    /// Opens the loader that finds another opponent in that world, the player's own or another.
    using FindOpponent = std::function<void(int worldno)>;

    /// `userno` names the opponent among those stored by `DB::regBattleUserData`.
    BattleLayer(int userno, FindOpponent findOpponent);
    static engine::Ref<BattleLayer> create(int userno, FindOpponent findOpponent) {
        return engine::make<BattleLayer>(userno, std::move(findOpponent));
    }

    /// False for a castle with no floors or too many, which gets a notice in place of a battle.
    static bool canRaid(const Opponent& opponent);

private:
    enum class Recording { None, Running, Stopped };

    bool isOwnWorld() const;

    // Up to the end of the fight (BattleLayer.cpp)
    void showInvalidOpponent();
    static void pushBackBtn();
    void makeFloor(int floorNo) override;
    void placeMonster(const CastleItem& item);
    void placeTrap(const CastleItem& item);
    /// Where a defender placed at `at` starts the battle.
    engine::Point withinView(engine::Point at) const;
    void kingtweet();
    void confirmStart() override;
    void pushBattleStart();
    void payForStart() override;
    void confirmNext();
    void pushNextBtn();
    MonsterFate monsterFell(const Monsters& monster) override;
    void heroFell(const Enemy& soldier, HeroFall fall) override;
    void earn(raid::Gains gains);
    void onExit() override;

    // The end and the report (BattleLayerReport.cpp)
    void checkEnd() override { BattleFin(); }
    void BattleFin();
    void kingReached() override;
    void kingDead() override;
    void finish();
    void runStep(void (BattleLayer::*next)(), float delay);
    void retry(ErrorKind kind) override;
    /// The values that both uploads begin with.
    std::string reportValues() const;
    void send_battleData();
    void send_worldbattleData();
    void send_battleDataCB(const Reply& reply);
    void get_eventResult();
    void get_eventResultCB(const Reply& reply);
    void send_eventResult();
    void send_eventResultCB(const Reply& reply);

    // The result and the recording (BattleLayerResult.cpp)
    struct Defector {
        MonsterKind kind;
        Personality personality;
    };

    bool isWon() const { return record.isDead != 0; }
    /// The monster that deserts a beaten king of another world, if one does.
    std::optional<Defector> drawDefector() const;
    void BattleFinView();
    /// Stores the record, with its entry in the action history.
    void storeRecord();
    void showHammer(const ui::Popup& popup, int itemno) const;
    void addResultButtons(const ui::Popup& popup);
    void pushBattleFinBtn();
    void pushSNSBtn(ui::ShareApp app) const;
    engine::Point recordButtonPlace() const;
    void addRecordButton();
    void battleRecStartView();
    void battleRecStart();
    void battleRecCloseBtn();
    void battleRecStopUpdate();
    void battleRecStop(const std::string& title);
    void battleMovieUp() const;

    const Opponent opponent;
    const FindOpponent findOpponent;
    std::vector<std::string> boastLines;
    std::vector<std::string> panicLines;
    /// Over the whole castle, as it stood at the start.
    int special8Count = 0;

    /// The running totals of both sides; `no` is set once the record is stored with the result.
    AttackRecord record;
    /// Soldiers that fell; those caught by traps are counted in the record.
    int defeated = 0;
    /// When the server took the report, which the result stores.
    std::string reportedAt;
    /// Given with the result, and shown after it.
    std::optional<Defector> defector;
    /// The step of the report that is under way, and that an error's button tries again.
    void (BattleLayer::*step)() = nullptr;
    Recording recording = Recording::None;
};

}  // namespace vexhold
