/*
 * Plays the story screens from the prologue to the two endings and checks their timing, their
 * buttons and what they store. Most steps wait for the text that offers to go on and then press
 * it, so a scene that stalls fails the test. Double taps on the deciding buttons check that an
 * advisor, a photo or a count changes only once. Apart from the scenes, the two ways to go on
 * after the charm story are called directly to see who receives the gift.
 */
#include "collection/CharmStory.h"
#include "collection/CollectionTest.h"
#include "collection/EndingLayer.h"
#include "collection/MoteEndingLayer.h"
#include "collection/MotePrologueLayer.h"
#include "collection/MoteSelectLayer.h"
#include "core/Deed.h"
#include "core/ui/Screen.h"
#include "core/ui/Sheets.h"
#include "drive/Stage.h"
#include "engine/system/Audio.h"

namespace vexhold::test {
namespace {

using namespace testing;

constexpr char kNext[] = "▼接下來";
constexpr char kRestartButton[] = "button_restart.png";

class Story : public CollectionTest {
protected:
    // The time limit applies to each step of a scene, so a slower text fails here before anything
    // is pressed.
    void nextStep() {
        untilText(kNext, 4.1);
        pressText(kNext);
    }

    /// Two taps with no frame between them.
    void doubleTap(const char* picture) {
        // The position is taken before the first touch, because the picture may be gone or moved
        // by the second. The picture has to be on screen.
        const engine::Point at = drive::stage::findPicture(picture)->worldBox().centre();
        for (int i = 0; i < 2; ++i) {
            engine::director().touchBegan(at);
            engine::director().touchEnded(at);
        }
    }
};

TEST_F(Story, ThePrologueKeepsItsPaceAndSendsOneAdvisorAway) {
    // Two advisors are stored, so that a double tap which sent one away per tap would leave none
    // instead of one.
    for (int i = 0; i < 2; ++i)
        DB::regMonsStatus(charm::kAdvisor, 200, Personality::Dark, Attribute::Evil, 5);
    open<MotePrologueLayer>();
    wait(1);
    EXPECT_TRUE(showsText("成功啦"));
    EXPECT_FALSE(showsText("••••••"));
    tap(ui::fromCentre(100, -130));
    press("menu_button3_2.png");
    EXPECT_TRUE(showsText("成功啦")) << "neither the hidden button nor the bars take a tap";

    nextStep();
    EXPECT_FALSE(showsText("成功啦"));
    wait(3);
    EXPECT_TRUE(showsPicture("battle1.png"));
    nextStep();
    EXPECT_THAT(pictures(), AllOf(Contains("monster098_1.png"), Not(Contains(StartsWith("battle")))));
    nextStep();
    EXPECT_TRUE(showsPicture("king01_5.png"));
    EXPECT_TRUE(showsText("沒聽見"));
    nextStep();
    EXPECT_FALSE(showsText("沒聽見"));
    nextStep();
    untilPicture(kCharmButton, 2);
    EXPECT_FALSE(showsPicture("monster099_1.png"));
    // The mode must not change before the button is pressed, however far the scene has run.
    EXPECT_EQ(pref::isMode.get(), 0);

    doubleTap(kCharmButton);
    EXPECT_EQ(pref::isMode.get(), 1);
    EXPECT_EQ(DB::getMyMonsCnt(charm::kAdvisor), 1);
    until("DummyLayer", 0.1);
}

TEST_F(Story, AWeddingCanBeCalledOffAndCountsOnlyWithTheLastAnswer) {
    set({{pref::motenum, 1}});
    DB::setZukanList(1, ZukanType::Photo);
    open<MoteSelectLayer>();
    EXPECT_EQ(timesShown("icon_camera.png"), 1);
    // The first choice is only looked at and turned down, after which another bride can still be
    // picked.
    press("thumbnail_monster015.png");
    EXPECT_TRUE(showsText(DB::getMonsterDataZukan(15).name));
    tap(engine::windowCentre());
    press(kNo);

    press("thumbnail_monster081.png");
    press(kYes);
    tap(engine::windowCentre());
    EXPECT_THAT(pictures(), IsSupersetOf({"king02_1.png", "monster081_1.png"}));
    untilPicture("photo9.png", 5);
    untilPicture(kRestartButton, 2.1);
    press(kRestartButton);
    EXPECT_TRUE(showsText("確定要重新開始嗎？"));
    // Pressed while the question is open, this button must do nothing. Otherwise a second question
    // would remain after the no, and its yes button would still show.
    press(kCharmButton);
    press(kNo);
    EXPECT_FALSE(showsPicture(kYes));
    EXPECT_THAT(DB::getMyZukanCheck(ZukanType::Photo, 9), IsEmpty());

    press(kCharmButton);
    // Both taps fall on yes without a frame between them, yet there is one photo and the count
    // goes from 1 to 2, not 3.
    doubleTap(kYes);
    EXPECT_THAT(DB::getMyZukanCheck(ZukanType::Photo, 9), SizeIs(1));
    EXPECT_EQ(pref::motenum.get(), 2);
}

TEST_F(Story, TheWeddingGiftComesOnlyOnce) {
    struct Case {
        const char* name;
        void (*wayOn)();
        int motenum;
        bool given, listed;
        int gifts;
    };
    // Another cycle brings the gift only while motenum is 0, a restart at any count. Either way it
    // is held back if it was given before or the monster is already in the book.
    for (const Case& c : {Case{"first", charm::beginAnotherCycle, 0, false, false, 1},
                          Case{"later", charm::beginAnotherCycle, 1, false, false, 0},
                          Case{"met", charm::beginAnotherCycle, 0, false, true, 0},
                          Case{"restart", charm::restartNotoriety, 3, false, false, 1},
                          Case{"had", charm::restartNotoriety, 0, true, false, 0},
                          Case{"metToo", charm::restartNotoriety, 0, false, true, 0}}) {
        // Each case begins afresh under its own name, so the monsters counted below come from that
        // case alone.
        begin({.name = c.name});
        set({{pref::motenum, c.motenum}});
        {
            // The block ends the deed before the story goes on, so the preparation is complete by
            // then.
            const Deed deed;
            pref::mons98.set(c.given);
            if (c.listed) DB::setZukanList(charm::kEnragedAdvisor, ZukanType::Monster);
        }
        c.wayOn();
        EXPECT_EQ(DB::getMyMonsCnt(charm::kEnragedAdvisor), c.gifts) << c.name;
        // The flag is set by a gift but not by mere acquaintance: in "met" it stays false.
        EXPECT_EQ(pref::mons98.get(), c.given || c.gifts > 0) << c.name;
    }
}

TEST_F(Story, GoesOnWithoutTheMonstersPictures) {
    // Has to come before the sheets are unloaded and the scene opens, as the scene then asks for
    // pictures that are not there.
    allowMissingResources();
    sheets::unloadMonsters();
    open<MoteSelectLayer>();
    untilText("老朽", 10);
    for (int step = 0; step < 3; ++step) nextStep();
    press("thumbnail_monster025.png");
    press(kYes);
    untilPicture("photo2.png", 6);
}

TEST_F(Story, TheNormalEndingWaitsForATapOnTheKing) {
    open<EndingLayer>();
    EXPECT_EQ(engine::audio::currentMusic(), "1516.mp3");
    wait(20);
    EXPECT_TRUE(showsText("啊，魔王player"));
    EXPECT_THAT(pictures(), AllOf(Contains("akuji039.png"), Not(Contains("akuji014.png"))));
    // That makes 79 s without the king. After 30 more he is there, the texts have run out, and the
    // scene goes no further by itself.
    wait(59);
    EXPECT_FALSE(showsPicture("king11_1.png"));
    wait(30);
    EXPECT_THAT(texts(), IsEmpty());

    press("king11_1.png");
    EXPECT_TRUE(showsText("Thank You!!"));
    EXPECT_TRUE(pref::king11.get());
    // The first tap sets the king's flag without handing out the costume. The second tap, a second
    // later, leaves the scene.
    EXPECT_FALSE(DB::getmyKingData(11));
    wait(1);
    press("king11_1.png");
    until("DummyLayer", 0.5);
}

TEST_F(Story, TheCharmEndingCanBeSkippedAndKeepsQuietWhenSoundIsOff) {
    pref::isSound.set(false);
    open<MoteEndingLayer>();
    EXPECT_EQ(engine::audio::currentMusic(), "moteending.mp3");
    // With sound off the music is still chosen, but it is paused.
    EXPECT_TRUE(engine::audio::isMusicPaused());
    wait(18);
    press(kSkip);
    EXPECT_EQ(screen(), "MoteSelectLayer");
    EXPECT_THAT(engine::audio::recentEffects(), IsEmpty());
    // Skipping the ending must not earn what this flag stands for.
    EXPECT_FALSE(pref::king20.get());
}

}  // namespace
}  // namespace vexhold::test
