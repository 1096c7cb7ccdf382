#pragma once

#include <optional>

#include "castle/CastleTags.h"
#include "castle/SelectionArea.h"
#include "castle/ShareOffer.h"
#include "castle/combat/CombatLayer.h"
#include "core/Rows.h"
#include "core/ui/Popup.h"

namespace engine {
class Scene;
}

namespace vexhold {

/// The castle, the hub of the game. With the selection area open the player arranges monsters and traps;
/// with it closed the battle clock runs, and waves of heroes climb towards the king. Every change of a unit
/// is saved at once, so the castle can be built again from the database at any time.
///
/// The rules of the fight are `CombatLayer`'s. The rest is split by topic over the `MainGameLayer*.cpp`
/// files.
class MainGameLayer : public CombatLayer {
public:
    MainGameLayer();
    static engine::Ref<engine::Scene> scene();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    /// A thumbnail of the open area, a placed monster or trap that a touch would pick, or the chart's icon.
    const engine::Node* pressableAt(engine::Point world) const override;
    void onBackKey() override;

    /// Whether the battle timers are running.
    bool isFighting() const { return isScheduled(&MainGameLayer::enemyUpdate); }

    /// What the fight saves during one frame, such as a blast that fells a floor of heroes, lands as one
    /// deed.
    void playFrame(const std::function<void()>& play) override;

protected:
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

private:
    using Tab = SelectionArea::Tab;

    /// The numbers of the advisor's lessons.
    enum class Lesson {
        Recruit = 1,
        Place,
        Notoriety,
        Hunting,
        Rivals,
        Death = 90,
        RoomFull,
        Charm = 96,
        Hammer,
    };
    enum class AdvisorOffer { Proud = 1, Pitying };

    /// With the area open, a picked unit or thumbnail hides and a copy of it follows the finger.
    struct Drag {
        enum Kind { ReserveMonster = 400, PlacedMonster, ReserveTrap, PlacedTrap };
        Kind kind;
        engine::Ref<engine::Node> source;
        engine::Ref<engine::Node> copy;
    };

    // The build, the battle clock and quitting (MainGameLayer.cpp)
    void addFurniture();
    void greetVisitor();
    /// The backdrop of a popup that the fight may raise over another, whose buttons it shuts off too.
    engine::Layer& addCover(int z, int tag, ui::Shade shade = ui::Shade::Clear);
    /// Which parts of the battle clock run.
    struct Clock {
        bool fight;
        bool speech;
    };
    Clock clock() const;
    void startTimers(Clock parts = {.fight = true, .speech = true});
    void stopTimers();
    /// All but the king's speech, which goes on when he is down.
    void stopFightTimers();
    /// Starts the timers again, unless the area is open.
    void resumeBattle();
    static void keyBackOKBtn();
    /// Gives the battle clock back as the dialog found it, with the fight that a revival under it held back.
    void keyBackNGBtn(Clock found);

    // Floors, waves, and what the fight means for the save (MainGameLayerFloors.cpp, MainGameLayerWaves.cpp)
    void makeFloor(int floorNo);
    void refreshFloor(int floorNo);
    void restoreMonster(const OwnedMonster& row);
    void restoreTrap(const OwnedTrap& row);
    void restoreHero(int floorNo, const Invader& row);
    static void strengthen(Enemy& hero);
    void recPosition();
    static void checkActiveMons();
    float getAdventTime() const;
    static int getAdventNum();
    bool gatesAreShut() const;
    void enemySetList();
    void enemySetFloor();
    void saveMonster(const Monsters& monster, MonsStatus status) override;
    void saveHero(const Enemy& hero, EnemyStatus status, engine::Point at) override;
    MonsterFate monsterFell(const Monsters& monster) override;
    void heroFell(const Enemy& hero, HeroFall fall) override;
    void enemyDelete(Enemy& hero) override;
    void heroLeft(const Enemy& hero) override;
    void victorySettled() override { kingFlagitiousCheck(); }
    bool forgivesMiss() override;
    void trapPoisoned() override;
    void trapLost(const Trap& trap) override;

    // The selection area, the résumé and dismissal (MainGameLayerArea.cpp)
    void makeSelectArea(Tab page, engine::Point offset);
    void makeMonsSelectArea(engine::Point offset = {}) { makeSelectArea(Tab::Monsters, offset); }
    void makeTrapSelectArea(engine::Point offset = {}) { makeSelectArea(Tab::Traps, offset); }
    void pushTabBtn(Tab tab);
    void pushOpenTab(Tab tab);
    void slideArea(float y);
    void endSelectAreaMove() { areaSliding = false; }
    void monsActiveUpdate() { area->monsActiveUpdate(); }
    void showRoomFull(int excess);
    void showMonstersFull(int capacity);
    void showTrapsFull(int capacity);
    ui::Popup showNoRoom(Frame frame, const char* title, const std::string& detail);
    void offerShop(const ui::Popup& popup, float questionY);
    static void pushMoveShopBtn();
    void pushcloseBtn();
    void monsDetail();
    void delcheckBtn(int listNo);
    void delcheckBtn2(const ThumMons& thumbnail) { delcheckBtn(thumbnail.listNo); }
    void delBtn(int listNo);
    void closeModalBtn();

    // Touches (MainGameLayerTouches.cpp)
    /// The placed monster or trap on view that a touch there would pick up.
    Monsters* monsterAt(engine::Point at) const;
    Trap* trapAt(engine::Point at) const;
    bool pickMonster(engine::Point at);
    void pickTrap(engine::Point at);
    bool pickThumbnail(engine::Point at);
    void beginDrag(Drag::Kind kind, engine::Node& source, engine::Ref<engine::Node> copy, engine::Point at);
    /// Puts the source back in view, and gives the drag unless the source has gone meanwhile.
    std::optional<Drag> endDrag();
    void releaseHeldUnits();
    void dropMonster(const ThumMons& thumbnail, engine::Point at);
    void dropTrap(const Trap& thumbnail, engine::Point at);
    void withdraw(const Monsters& monster);
    void withdraw(const Trap& trap);
    engine::Point withinFloor(engine::Point at, float lowest) const;
    void showChart();

    // The king and the timed effects (MainGameLayerKing.cpp)
    void kingUpdate() override;
    void kingtweet();
    void kingReached() override;
    void kingDead() override;
    void showDeath(int minutes);
    void kingRestart();
    /// Shows the ticker and keeps it counting, if any timed effect is active.
    void InfotelopLayer();
    void telopUpdate();
    void getTweetView(ShareOffer::Kind kind);

    // Levels (MainGameLayerLevels.cpp)
    void kingFlagitiousCheck();
    bool playerIsOccupied() const;
    void kingFlagitiousUp();
    /// Stores the next level of the ladder that is being climbed, and says whether it is the charm's.
    static bool raiseLevel();
    /// The level's cut-in and popup, once it has been stored.
    void announceLevel(bool charm);
    void showLevel(bool charm);
    static void kingFlagitiousSound(bool charm);
    static void kingPushSNSBtn(ui::ShareApp app);
    /// `store` is the level's link to the store, if it has one.
    void kingPushSaveButton(const engine::Node* store);
    static void kingPushTarvoBtn();
    void kingFlagitiousClose();
    /// Stores the top level of the ladder that is being climbed, and says whether it is the charm's.
    bool reachTop();
    /// The fanfare, and the way to the ending, once the top level has been stored.
    static void kingFlagitiousMax(bool charm);

    // Costumes and the advisor's offer (MainGameLayerCostumes.cpp)
    void checkRareRewards();
    ui::Popup beginCostumeChange(int costume);
    void wear(int costume);
    void kingImageChange(int level);
    static void kingImageChangeSound();
    static void kingImageChangeSound2();
    void kingImageChangePush(int level);
    void kingImageChangeFin(int level);
    void kingRareImgChange(int costume);
    void kingRareImgChangeFin(int costume);
    static bool advisorTakesPity();
    void jiGetView(AdvisorOffer offer);
    void jiGetBtn();

    // Settlement (MainGameLayerSettlement.cpp)
    void settle();
    /// Returns false when the record holds nothing to settle.
    bool DefBattleCount();
    void showDefence(const AwayBattle& battle, int exp, int gold);
    void RevengeBtn(int recordNo);
    void HuntBattleCount();
    void LoginBattleCount();
    engine::Ref<engine::MenuItem> settlementCloseButton();

    // Tutorials (MainGameLayerTutorials.cpp)
    static bool hammerLessonIsDue();
    /// The lesson that belongs to the present level and has not been rewarded yet.
    static std::optional<Lesson> rewardLesson();
    static const char* lessonText(Lesson lesson);
    void showPendingTutorials();
    void tutorialPop(Lesson lesson);
    void tutorialBtn(Lesson lesson, engine::Node& popup);
    void finishLevelLesson(Lesson lesson);
    void pointWith(const engine::Ref<engine::Node>& pointer, engine::Point at);

    /// The area is open and the battle clock stopped.
    bool paused = true;
    bool areaSliding = false;
    MonsSort sortType = MonsSort::Acquisition;
    engine::Ref<SelectionArea> area;
    std::optional<Drag> drag;
    /// The row of the monster whose thumbnail is being pressed.
    int touchedThumb = 0;

    /// Placed monsters that lure heroes, and that make them drop more; counted when a floor is built.
    int special7Count = 0;
    int special8Count = 0;

    std::vector<std::string> kingLinesNormal;
    std::vector<std::string> kingLinesPanic;
    std::vector<std::string> kingLinesDead;
    bool tempoBgm = false;
    /// During the brawl, when he is lost already but no time of revival is stored yet.
    bool kingIsFalling = false;
    /// From the check that finds a level due until that level is granted.
    bool levelUpBusy = false;
    /// Once a deed is undone, what the castle draws is no longer the save with its play since: the fight
    /// stops, nothing more of it is stored, and the popup's OK leads away, so that the castle is built again
    /// from the save.
    bool unsaved = false;
};

}  // namespace vexhold
