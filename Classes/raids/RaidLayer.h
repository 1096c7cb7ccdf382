#pragma once

#include <string>
#include <vector>

#include "castle/combat/CombatLayer.h"
#include "core/Pref.h"
#include "core/ui/Popup.h"
#include "raids/SoldierStrip.h"

namespace vexhold {

/// What a battle and a hunt have in common. The player first sends soldiers from the strip onto the bottom
/// floor, then confirms the attack, and from then on only watches them fight against the clock. A soldier
/// that is out carries the raid's marker in the save: it comes home by surviving, and is lost with the raid
/// if the player leaves early. One that falls keeps the marker until the raid's result strikes it off, and
/// the next start brings home those of a raid that was killed. A deed of the raid that could not be saved
/// ends it: the popup that says so leads out, and the soldiers come home as after a kill.
class RaidLayer : public CombatLayer {
public:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// The terms on which soldiers are sent out.
    struct Army {
        int marker;
        int limit;
        /// The factor on a soldier's attack and guard. Its hit points are always doubled.
        float fervour;
        /// Tells the player the limit.
        std::string limitNotice;
    };

    static constexpr int kConfirmTag = 350;
    static constexpr int kResultTag = 450;
    static constexpr int kAttackTabTag = 503;

    RaidLayer(const CombatRules& rules, Army army);

    /// Builds the floors from the top down, and their selector.
    void makeFloors(int count);
    /// Where a defender placed at `at` starts, so that the strip does not hide it before the fight: on a
    /// short screen the strip reaches further up the floor.
    engine::Point clearOfStrip(engine::Point at) const;
    virtual void makeFloor(int floorNo) = 0;
    /// Adds the strip and the bars, and opens the deployment. The strip comes with its attack tab.
    SoldierStrip& makeBrainWashArea(const SoldierStrip::Style& style);
    /// The advisor's lesson, on a short screen `shortRise` above the centre. Closing it sets `seen` and
    /// points an arrow at the tab at `arrowX`.
    void tutorialPop(const std::string& words, float belowTheTop, pref::Bool seen, float arrowX,
                     float shortRise = 0);

    /// The attack tab: asks whether to start, or tells why the attack cannot.
    void pushTabBtn();
    virtual void confirmStart() = 0;
    /// The player has learnt that there is not a single soldier to send.
    virtual void pushCancelBackBtn() { pushCancelBtn(); }
    void pushCancelBtn();
    /// A dialog under `kConfirmTag`, whose title stands `titleY` above its centre.
    ui::Popup dialog(const std::string& title, Frame frame = Frame::A, float titleY = 60);
    /// A frame B at the centre, on a backdrop that takes the placement.
    static ui::Popup framedOverBars(engine::Node& screen, const engine::Placement& placement);

    /// Closes the deployment and runs the clock, `update` included, for that long.
    void startFight(float minutes, float timerWidth);
    /// What the start of the fight costs, written with its clock.
    virtual void payForStart() {}
    void stopFight();
    /// Ends the raid if it is over. Called every frame, and when the time runs out.
    virtual void checkEnd() = 0;
    /// Each tick of the clock while time is left.
    virtual void timePasses(int /*secondsLeft*/) {}
    static bool isTimeUp();
    /// Takes the soldiers off the field. They come home with the raid's result, or when it is left before.
    void withdrawSoldiers();
    /// Takes every soldier off the field and back to the reserve, the withdrawn too. Call it in a deed.
    void sendSoldiersHome();
    /// Whether the deed that has just ended was saved. One that was not ends the raid.
    bool saved();

    void heroFell(const Enemy& soldier, HeroFall fall) override;
    void heroLeft(const Enemy& soldier) override;
    void update(float seconds) override;
    void onExit() override;

    const Army army;
    bool deployOpen = false;

private:
    void pushEnemyIcon(int enemyno);
    void setFloor(int enemyno);
    void showHeadCount(Enemy& soldier) const;
    void tutorialBtn(pref::Bool seen, float arrowX);
    void timerUpdate();
    int showTimeLeft();

    struct Withdrawn {
        int listNo;
        int hp;
    };

    SoldierStrip* strip = nullptr;
    engine::Label* timeLeft = nullptr;
    std::vector<Withdrawn> withdrawn;
    bool unsaved = false;
};

}  // namespace vexhold
