#pragma once

#include "castle/SelectionArea.h"
#include "collection/ShopItems.h"
#include "core/Navigation.h"
#include "raids/Raid.h"

namespace vexhold::bench {

/// Plays as a sensible player would: heeds the advisor, keeps every floor manned with the best monsters at
/// hand, catches soldiers, enlarges the castle when there is gold to spare, and never buys gold. It reads
/// the save to decide, and runs the castle by touches alone.
class Bot : public test::Raid {
public:
    /// What the bot has been through so far.
    struct Diary {
        int hires = 0;
        int trapsBought = 0;
        int revivals = 0;
    };
    struct RaidResult {
        bool won = false;
        int sent = 0;
        int lost = 0;
    };

    /// Starts as a newly registered player. Each seed gives another game. Popups are answered at once, but
    /// fallen monsters and broken traps wait for the next look.
    Bot(int seed, int minutesBetweenLooks);

    /// Skips to a level, with the castle, monsters and soldiers of someone who has played that far.
    void jumpTo(int level, int rarity);
    /// Plays until the level is reached, or for that many game minutes.
    void playUntil(int level, double mostMinutes);
    /// Only answers popups, and returns the minutes that the king survives it.
    double lookAway(double mostMinutes);
    /// Send every soldier that may go, and come home afterwards.
    RaidResult hunt(int ground);
    RaidResult raidRival();

    double minutes() const;
    const Diary& diary() const { return notes; }

private:
    using Tab = SelectionArea::Tab;

    void TestBody() override {}

    void closePopups();
    void lookAfterCastle();
    void goHome();
    void visit(Route target, const std::string& screenClass);

    void recruitMonsters();
    void hire(const std::string& rankBar);
    void dismissWeakest();
    void goShopping();
    void buy(ShopTab tab, const std::string& picture);
    bool buyIfAffordable(shop::Item item, int goldToKeep);

    /// Where a point of the selection area is now, for the area slides down during a fight.
    engine::Point onStrip(engine::Point at) const;
    void showFloor(int floorNo);
    void showStrip(Tab tab);
    void placeMonsters();
    void layTraps();
    void startWaves();

    RaidResult fight(const std::string& screenClass);
    RaidResult comeBack(const RaidResult& result);

    int secondsBetweenLooks;
    std::time_t startTime;
    Diary notes;
};

}  // namespace vexhold::bench
