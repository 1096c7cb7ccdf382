/*
 * Tests the card that opens on a long press on a monster, and the hammers that change its
 * personality from there. A hammer is dragged from the strip at the top onto the card and takes
 * effect after a confirmation. Most checks compare the stored hammer count and personality before
 * and after, since both must change together or not at all.
 */
#include "castle/Castle.h"
#include "core/Random.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

using engine::Point;

class Resume : public Castle {
protected:
    static Point hammerSlot(int index) { return {33 + 54 * index, engine::windowSize().height - 35}; }
    // at(0) throws if the player has never had this hammer. One that is used up keeps its row with
    // a count of 0.
    static int held(int itemno) { return DB::getMyHammerList(itemno).at(0).num; }
    void dropHammer(int index) { drag(hammerSlot(index), {160, 300}); }
};

TEST_F(Resume, OpensOnALongPressOnly) {
    beginAt(1);
    own(kSkeleton);
    visit();
    // Neither a press of 0.3 s nor a longer one that moves 45 points may open the card; 0.5 s
    // without moving does.
    hold(slot(0), 0.3);
    drag(slot(0), slot(0) + Point{0, 45}, 0.8);
    EXPECT_FALSE(shows(CastleTag::Resume));
    hold(slot(0), 0.5);
    EXPECT_TRUE(showsText(DB::getMonsterDataZukan(kSkeleton).name));

    press("button10_1.png");
    press(kYes);
    EXPECT_EQ(DB::getMyMonsCnt(0), 0);
    EXPECT_FALSE(shows(CastleTag::Resume) || shows(CastleTag::Dismissal));
}

TEST_F(Resume, ShowsWhatThePersonalityAdds) {
    // The hit points, attack and guard of this kind are 50, 10 and 4.
    constexpr int kMushroom = 5;
    // A bonus of zero is not printed, so Coward shows no text at all. Awakened gives 40 percent:
    // 20 of 50, 4 of 10, and 1.6 of 4 rounded to 2.
    const std::pair<Personality, std::vector<std::string>> cases[] = {
        {Personality::Airhead, {"(+10)"}},           {Personality::Prankster, {"(+2)"}},
        {Personality::Cool, {"(+4)", "(-1)"}},       {Personality::Coward, {}},
        {Personality::Eccentric, {"(+25)", "(+5)"}}, {Personality::Awakened, {"(+20)", "(+4)", "(+2)"}},
    };
    beginAt(1);
    const int listNo = own(kMushroom);
    visit();
    for (const auto& [personality, bonuses] : cases) {
        DB::setMonsPersonality(listNo, personality);
        hold(slot(0), 0.5);
        auto shown = texts();
        // Keeps only the bonuses, which are the texts that begin with a bracket, in the order they
        // are shown.
        std::erase_if(shown, [](const std::string& text) { return !text.starts_with('('); });
        EXPECT_EQ(shown, bonuses);
        press(kClose);
    }
}

TEST_F(Resume, AHammerChangesTheMonsterShownOnceAndTheResumeReturns) {
    beginAt(1);
    const int other = own(kJelly);
    const int shown = own(kSkeleton);
    const int placed = own(kWerewolf, 1, {60, 300});
    constexpr int kAwakening = code(Personality::Awakened);
    for (int i = 0; i < 2; ++i) DB::regHammerData(kAwakening);
    visit();
    hold(slot(1), 0.5);

    // None of this reaches the castle beneath.
    hold(slot(0), 0.5);
    drag({60, 330}, {60, 150});
    EXPECT_EQ(DB::getMonsList(placed)->floorno, 1);

    dropHammer(0);
    press(kNo);
    EXPECT_EQ(held(kAwakening), 2);
    dropHammer(0);
    // The presses after the first Yes must have no effect: one hammer is left, not none.
    for (const char* button : {kYes, kYes, kNo}) press(button);
    untilText(Common::monsPersonalityStr(Personality::Awakened), 2);
    wait(0.4);
    EXPECT_TRUE(showsPicture("rireki.png"));
    EXPECT_EQ(held(kAwakening), 1);
    EXPECT_EQ(DB::getMonsList(shown)->personality, Personality::Awakened);
    EXPECT_EQ(DB::getMonsList(other)->personality, Personality::Coward);

    dropHammer(0);
    // Changes the stored data while the confirmation is open. Yes must then leave the newer
    // personality in place and return to the card.
    DB::setHammerData(kAwakening, 1);
    DB::setMonsPersonality(shown, Personality::Dark);
    press(kYes);
    EXPECT_EQ(DB::getMonsList(shown)->personality, Personality::Dark);
    EXPECT_TRUE(showsPicture("rireki.png"));
}

TEST_F(Resume, AHammerThatCannotBeSavedNeitherStrikesNorIsSpent) {
    beginAt(1);
    const int listNo = own(kSkeleton);
    constexpr int kAwakening = code(Personality::Awakened);
    DB::regHammerData(kAwakening);
    visit();
    hold(slot(0), 0.5);
    dropHammer(0);
    {
        // Made read-only after the confirmation opens, so that it is the saving on Yes that fails.
        // The block ends before the count and the personality are read back.
        const ReadOnlyFolder folder(dataFolder());
        press(kYes);
        EXPECT_TRUE(showsText("保存失敗"));
        wait(1);
        EXPECT_FALSE(showsPicture("hammer_cutin.png"));
    }
    EXPECT_EQ(held(kAwakening), 1);
    EXPECT_EQ(DB::getMonsList(listNo)->personality, Personality::Coward);
}

TEST_F(Resume, TheStripScrollsToTheLastHammersEvenWhereItCoversTheCard) {
    beginAt(1, {.shortScreen = true});
    const int listNo = own(kSkeleton);
    for (int itemno = 1; itemno <= code(Personality::Reroll); ++itemno) DB::regHammerData(itemno);
    visit();
    hold(slot(0), 0.5);
    // A sideways drag scrolls the strip and must not count as dropping a hammer, so no question
    // may appear.
    drag(hammerSlot(5), hammerSlot(0));
    wait(1);
    EXPECT_FALSE(showsText("是否使用"));

    // The strip is 560 wide, so at its end the tenth hammer lies at 33 + 9 x 54 - 240.
    drag({279, hammerSlot(0).y}, {279, 300});
    // A draw just below 1 picks the last personality the reroll can give, which makes the result
    // predictable.
    const draw::Override highest([] { return 0.999f; });
    press(kYes);
    EXPECT_EQ(DB::getMonsList(listNo)->personality, Personality::Romantic);
    EXPECT_EQ(held(code(Personality::Reroll)), 0);
}

}  // namespace
}  // namespace vexhold::test
