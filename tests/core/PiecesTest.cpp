/*
 * Tests the pieces on the stage: monsters, heroes, traps, the king, hammers and thumbnails. Pieces
 * take their values from the fixture's database and their looks from picture files in the save
 * folder, and the tests read back picture names, positions and label texts. Animations move on
 * when a test steps the director, while the revival countdown follows the engine clock, which is
 * set separately.
 */
#include <gmock/gmock.h>

#include <array>

#include "MasterFixture.h"
#include "core/Common.h"
#include "core/Enemy.h"
#include "core/Hammer.h"
#include "core/King.h"
#include "core/Monsters.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/ThumMons.h"
#include "core/Trap.h"
#include "engine/Engine.h"
#include "engine/system/Clock.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace vexhold {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// An empty stage, and one-pixel pictures for kinds 1 and 2.
class Pieces : public test::MasterFixture {
protected:
    Pieces() {
        const std::string pixel = digest::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg="
            "=");
        // A test for another kind or animation needs its file added here, since pieces depend on
        // their pictures. Monster numbers have three digits in these names, those of heroes, traps
        // and kings two.
        for (const std::string name : {"monster001_1",
                                       "monster002_1",
                                       "monster002_2",
                                       "enemy02_1",
                                       "enemy02_2",
                                       "kanden1",
                                       "kanden2",
                                       "trap02_1",
                                       "trap02_2",
                                       "trap_mark",
                                       "king01_1",
                                       "king01_5",
                                       "king02_1",
                                       "king02_4",
                                       "meterframe",
                                       "meter",
                                       "type_meterbadge3",
                                       "type_badge3",
                                       "fukidashi2",
                                       "hammer10",
                                       "badge",
                                       "thumbnail_monster001"}) {
            files::write(save.file(name + ".png"), pixel);
        }
        director().replaceScene(make<Scene>(stage));
        // A frame of zero length, so no animation time has passed when a test begins.
        director().step(0);
    }
    // This body runs before the stage and the save folder are destroyed, so the engine shuts down
    // while both still exist.
    ~Pieces() override { director().shutDown(); }

    // Cuts the time into steps of 10 ms, so that actions in a sequence get frames of their own.
    // Float rounding can add a step, so choose times that are clear of a change.
    static void play(float seconds) {
        for (float played = 0; played < seconds; played += 0.01f) director().step(0.01f);
    }

    // Passes over hidden nodes and keeps labels alone, so the result is the text a player could
    // read, in the order of the visit.
    static std::vector<std::string> visibleTexts(Node& node) {
        std::vector<std::string> texts;
        node.visitVisible([&](Node& each) {
            if (auto* label = dynamic_cast<Label*>(&each)) texts.push_back(label->text());
        });
        return texts;
    }

    Ref<Layer> stage = make<Layer>();
};

TEST_F(Pieces, TakeTheirKindsValuesAndNeedTheirPicture) {
    const auto m = DB::getMonsterData(2);
    EXPECT_EQ(std::tie(m->monsterno, m->name, m->rname, m->rare, m->hp, m->attack, m->guard, m->speed,
                       m->type, m->special, m->flagitious, m->attribute, m->isview),
              std::make_tuple(2, "slime", "Goo", 4, 50, 11, 12, 5, 1, 13, 14, Attribute::Quick, 7));
    const auto h = DB::getenemyData(2);
    EXPECT_EQ(std::tie(h->enemyno, h->comment, h->hp, h->type, h->movetype, h->attacktype, h->exp, h->point),
              std::make_tuple(2, "brave", 60, Attribute::Melee, 3, 23, 25, 26));
    EXPECT_EQ(DB::getTrapAllData().at(0)->hold, 31);
    EXPECT_EQ(DB::getKingAllData(KingFilter::Secret).at(0)->isview, 3);
    // The full list leaves isview at 0 although the row holds 3; the secret list above carries the
    // value over.
    EXPECT_EQ(DB::getKingAllData(KingFilter::All).at(0)->isview, 0);

    // Number 0 has no row, yet a monster is made, with number 0 and the picture of kind 1. Kind 3
    // has neither a row nor a picture and gives null.
    const auto rowless = DB::getMonsterData(0);
    EXPECT_EQ(rowless->pictureName(), "monster001_1.png");
    EXPECT_EQ(rowless->monsterno, 0);
    EXPECT_FALSE(DB::getMonsterData(3));
    EXPECT_FALSE(DB::getenemyData(0));
    EXPECT_FALSE(Trap::createThum(0));
}

TEST_F(Pieces, ANamedAnimationReplacesWhatIsRunningAndTheInitialOneJoinsIt) {
    Monsters& monster = stage->add(DB::getMonsterData(2));
    monster.setListNo(4);
    monster.runAction(act::moveBy(10, {100, 0}));
    monster.changeMonsAnime(Anime::Initial);
    EXPECT_EQ(monster.runningActionCount(), 2);
    monster.changeMonsAnime(Anime::Run);
    play(0.3f);
    EXPECT_EQ(monster.pictureName(), "monster002_2.png");
    // Run has stopped the ten-second move; left running, it would have reached x = 3 by now.
    EXPECT_EQ(monster.position().x, 0);
    // The animation runs under the tag 1000 plus the list number, here 4, so it can be stopped
    // without knowing which one it is.
    monster.stopAction(1004);
    EXPECT_EQ(monster.runningActionCount(), 0);

    // Kind 77 has no pictures here, so asking for an animation starts nothing.
    monster.monsterno = 77;
    monster.changeMonsAnime(Anime::Move);
    EXPECT_EQ(monster.runningActionCount(), 0);

    Enemy& hero = stage->add(DB::getenemyData(2));
    Trap& trap = stage->add(DB::getTrapData(2));
    hero.changeEnemyAnime(Anime::Shock);
    trap.changeTrapAnime(Anime::Mark);
    play(0.1f);
    EXPECT_EQ(hero.pictureName(), "kanden1.png");
    EXPECT_EQ(trap.pictureName(), "trap_mark.png");
}

TEST_F(Pieces, TheMeterFollowsHitPointsAndThePlayersChoice) {
    const auto monster = DB::getMonsterData(2);
    const Node& meter = *monster->child(Unit::kMeterTag);
    monster->monsHpView(true);
    // The meter shows when both the caller and the player's setting ask for it, and the setting is
    // still off here.
    EXPECT_FALSE(meter.isVisible());
    pref::isHPView.set(true);
    monster->monsHpView(true);
    EXPECT_TRUE(meter.isVisible());

    const Node& bar = *meter.child(Unit::kBarTag);
    monster->monsHpSet(0);
    EXPECT_FALSE(bar.isVisible());
    monster->monsHpSet(0.5f);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.scaleX(), 0.5f);
    // A share above 1 is cut to the full bar. At 0 the bar was hidden, and any later positive
    // share has to show it again.
    monster->monsHpSet(3);
    EXPECT_EQ(bar.scaleX(), 1);

    monster->monsAttributeSet();
    EXPECT_EQ(meter.child<Sprite>(Unit::kBadgeTag)->pictureName(), "type_meterbadge3.png");
}

/// A monster and a hero of kind 2, each after one random step from `from` on these four draws.
struct Stepped {
    Ref<Monsters> monster = DB::getMonsterData(2);
    Ref<Enemy> hero = DB::getenemyData(2);

    Stepped(Point from, std::array<float, 4> draws) {
        int next = 0;
        // The index wraps after four draws, the number one step takes, so the hero gets the same
        // draws as the monster. Both pieces are made before the override begins, as member
        // initializers run ahead of this body.
        draw::Override fixed([&] { return draws[next++ % 4]; });
        monster->setPosition(from);
        hero->setPosition(from);
        monster->monsMove();
        hero->enemyMove();
    }
};

TEST_F(Pieces, OnlyMonstersAreKeptOnTheFloorByTheirRandomStep) {
    // 7 to the left and 6 up, which makes a step of (-3, 2).
    const Stepped stepped({51, 349}, {0.75f, 0.65f, 0.45f, 0.55f});
    // The step leads to (48, 351). The monster is held at the floor's edges, 50 and 350, while the
    // hero goes past them.
    EXPECT_EQ(stepped.monster->position(), Point(50, 350));
    EXPECT_EQ(stepped.hero->position(), Point(48, 351));
}

TEST_F(Pieces, ARandomStepTurnsAUnitTheWayItGoes) {
    // Monsters are drawn looking left, heroes looking right.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "to the right" : "to the left");
        // The third draw picks the side: 0.45 goes left and 0.55 right. Binding to a const
        // reference keeps the temporary Stepped alive for the checks.
        const auto& [monster, hero] = Stepped({160, 200}, {0.75f, 0.65f, right ? 0.55f : 0.45f, 0.55f});
        EXPECT_EQ(monster->position().x > 160, right);
        EXPECT_EQ(hero->position().x > 160, right);
        EXPECT_EQ(monster->isFlipX(), right);
        EXPECT_EQ(hero->isFlipX(), !right);
    }
}

TEST_F(Pieces, TheKingShowsGoldAndThenExperience) {
    King& king = stage->add(DB::getKingListData(2));
    king.kingPop(30, 5);
    EXPECT_THAT(visibleTexts(king), ElementsAre("+30G"));
    play(1.2f);
    EXPECT_THAT(visibleTexts(king), ElementsAre("+5ex"));
    play(0.5f);
    // By now the experience text has had its time, and amounts of zero add nothing new, so the
    // king is left without children.
    king.kingPop(0, 0);
    EXPECT_THAT(king.children(), IsEmpty());
}

TEST_F(Pieces, TheKingPanicsInHisCostumeAndFallsWithoutIt) {
    King& king = stage->add(King::create(0));
    king.kingImgChg(2);
    king.kingPanic();
    play(0.1f);
    EXPECT_EQ(king.pictureName(), "king02_4.png");
    // The fall uses king01_5 whatever the costume, so the picture goes from 02 back to 01. Costume
    // 50 has no picture here, and the one on show stays.
    king.kingDead();
    play(1);
    king.kingImgChg(50);
    EXPECT_EQ(king.pictureName(), "king01_5.png");
}

TEST_F(Pieces, AHammersBadgeShowsItsCount) {
    const auto hammer = Hammer::create(0);
    for (int num : {4, 3, 0}) {
        hammer->num = num;
        hammer->hammerNumView(true);
    }
    // The 3 took the place of the 4 and did not join it, while the call with 0 left the badge as
    // it was. Passing false is what takes the badge down, whatever the count.
    EXPECT_THAT(visibleTexts(*hammer), ElementsAre("3"));
    hammer->num = 3;
    hammer->hammerNumView(false);
    EXPECT_THAT(hammer->children(), IsEmpty());
}

TEST_F(Pieces, ARestingMonsterCountsDownUntilItIsRevived) {
    engine::clock::set(1'700'000'000);
    const auto thumbnail = ThumMons::create(0);
    thumbnail->maxHp = 80;
    // The revival lies 100 hours, 2 minutes and 5 seconds ahead. Hours are not folded into days,
    // so the label starts with 100.
    const std::string revival = Common::nowDateStr(0, 100, 2, 5);
    thumbnail->revivalLabel(revival);
    EXPECT_THAT(visibleTexts(*thumbnail), ElementsAre("100:02:05", "休息中"));
    for (int seconds : {99 * 3600, 7200}) {
        // After 99 hours, 1:02:05 is left. Two hours more take the clock past the revival time,
        // and the text stays as it was: passing that time does not end the rest.
        engine::clock::advance(seconds);
        thumbnail->revivalLabel(revival);
        EXPECT_THAT(visibleTexts(*thumbnail), ElementsAre("01:02:05", "休息中"));
    }
    // The empty string ends the rest: the labels go, hp is filled up to maxHp and the colour
    // returns to the default.
    thumbnail->revivalLabel("");
    EXPECT_THAT(visibleTexts(*thumbnail), IsEmpty());
    EXPECT_EQ(thumbnail->hp, 80);
    EXPECT_EQ(thumbnail->color(), Color{});
}

}  // namespace
}  // namespace vexhold
