#pragma once

#include <vector>

#include "raids/RaidLayer.h"
#include "raids/RaidRewards.h"

namespace vexhold {

/// A hunting ground: the player's soldiers against wild monsters, floor by floor. A beaten monster pays, and
/// may join the player. Some grounds have a rule of their own. The hunt ends when either side is gone or the
/// time is up; its gains then wait in the raid stock until the castle pays them out.
class HeadHuntLayer : public RaidLayer {
public:
    /// `huntNo` is the ground's number in the master data.
    explicit HeadHuntLayer(int huntNo);
    static engine::Ref<HeadHuntLayer> create(int huntNo) { return engine::make<HeadHuntLayer>(huntNo); }

private:
    void makeFloor(int floorNo) override;
    void InfotelopLayer();

    void confirmStart() override;
    void pushCancelBackBtn() override;
    void pushBattleStart();

    void timePasses(int secondsLeft) override;
    void poisonSoldiers();
    void bindSoldiers();
    MonsterFate monsterFell(const Monsters& monster) override;

    void checkEnd() override { headHuntFin(); }
    void headHuntFin();
    void headHuntFinView();
    /// Gives the player the monsters won, and returns their kinds.
    std::vector<int> giveWonMonsters() const;
    void showResult(raid::Gains banked, const std::vector<int>& won);
    static void monsGetSound();
    void pushHuntFinBtn();

    const int huntNo;
    const HuntingGround ground;
    raid::Gains total;
    /// The chance of winning a monster is doubled.
    bool isDouble = false;
    int startSoldiers = 0;
};

}  // namespace vexhold
