/*
 * Changes the king's costume with arrows and swipes and checks what is worn once the curtains have
 * opened again. A change takes a moment: the curtains close, the preference is rewritten behind
 * them, and they reopen. The tests therefore look both during the change and after it. The last
 * test checks the experience still missing on the notoriety and charm ladders.
 */
#include <fmt/format.h>

#include <filesystem>

#include "collection/CollectionTest.h"
#include "collection/KingEditLayer.h"
#include "core/Common.h"

#include "drive/Stage.h"
#include "engine/system/Files.h"

namespace vexhold::test {
namespace {

constexpr engine::Point kPrevious{114, 464};
constexpr engine::Point kNext{206, 464};

class Wardrobe : public CollectionTest {
protected:
    void openWithThreeCostumes(int worn) {
        // kNext goes round 1, 15, 4 and back to 1, and kPrevious the other way.
        for (const int costume : {1, 15, 4}) DB::regKingListData(costume);
        set({{pref::kingno, worn}});
        open<KingEditLayer>();
    }

    void swipe(float distance) { drag({160, 250}, {160 + distance, 250}, 0.1); }

    // At full width the curtain covers the king; any other scale counts as open.
    static bool curtainsAreClosed() { return drive::stage::findPicture("curtain.png")->scaleX() == 1; }

    /// The costume worn once the change under way is over.
    int wornNext() {
        // Longer than a whole change, so the curtains must have reopened and the picture must
        // match the preference.
        wait(0.6);
        EXPECT_FALSE(curtainsAreClosed());
        EXPECT_TRUE(Common::isValidStateUserInfo());
        EXPECT_TRUE(showsPicture(fmt::format("king{:02}_1.png", pref::kingno.get())));
        return pref::kingno.get();
    }
};

TEST_F(Wardrobe, ArrowsAndSwipesGoRoundTheCostumesBehindTheCurtains) {
    openWithThreeCostumes(4);
    tap(kNext);
    EXPECT_TRUE(curtainsAreClosed());
    // The old costume stays stored until the curtains hide the king.
    EXPECT_EQ(pref::kingno.get(), 4);
    EXPECT_EQ(wornNext(), 1);
    tap(kPrevious);
    EXPECT_EQ(wornNext(), 4);

    // A swipe has to be longer than 100. To the left it acts like kPrevious, from 4 to 15, and to
    // the right like kNext, from 15 to 4.
    for (const auto& [distance, worn] : {std::pair{100, 4}, {-100, 4}, {-101, 15}, {101, 4}}) {
        swipe(distance);
        EXPECT_EQ(wornNext(), worn) << distance;
    }
}

TEST_F(Wardrobe, DuringAChangeAnArrowTurnsItRoundAndASwipeIsIgnored) {
    openWithThreeCostumes(15);
    tap(kNext);
    // From 15 the first arrow would lead to 4. The second replaces it instead of adding to it, so
    // the change ends on 1.
    tap(kPrevious);
    wait(0.3);
    EXPECT_EQ(pref::kingno.get(), 1);
    EXPECT_EQ(wornNext(), 1);

    tap(kNext);
    swipe(-120);
    EXPECT_EQ(wornNext(), 15);

    tap(kNext);
    press("titlebar17_1.png");
    until("ActionHistoryLayer");
    wait(1);
    EXPECT_EQ(pref::kingno.get(), 15) << "leaving calls the change off";
}

TEST_F(Wardrobe, WithoutACostumeTheCurtainsReopenOnTheSameKing) {
    // Removes the stored costumes, so there is nothing to change into. The worn number is a
    // preference and is set afterwards.
    std::filesystem::remove(engine::files::writablePath(db_file_name));
    set({{pref::kingno, 7}});
    open<KingEditLayer>();
    tap(kNext);
    EXPECT_TRUE(curtainsAreClosed());
    EXPECT_EQ(wornNext(), 7);
}

TEST_F(Wardrobe, ShowsWhatIsMissingToTheNextLevelOfEitherLadder) {
    struct Standing {
        int flagitious, isMode, motelevel, exp, missing;
    };
    constexpr int kCharmStart = 2'000'000;
    pref::battlelosecnt.set(7);
    pref::battlewincnt.set(3);
    // Below the top, the text shows the next level's threshold less the experience: 25 short of
    // level 10 gives 25. Charm experience counts from motestart, so that is added to the
    // threshold. At the top of either ladder nothing is missing.
    for (const Standing& s :
         {Standing{9, 0, 0, DB::getFlagitiousData(10).exp - 25, 25}, Standing{100, 0, 0, kCharmStart, 0},
          Standing{100, 1, 2, kCharmStart + DB::getMoteData(3).exp - 40, 40},
          Standing{100, 1, 10, kCharmStart, 0}}) {
        set({{pref::flagitious, s.flagitious},
             {pref::isMode, s.isMode},
             {pref::motelevel, s.motelevel},
             {pref::motestart, kCharmStart},
             {pref::exp, s.exp}});
        open<KingEditLayer>();
        EXPECT_TRUE(showsText(fmt::format("(還有 {}ex)", s.missing)));
        EXPECT_TRUE(showsText(s.isMode ? "魅力值Lv" : "惡名Lv"));
    }
    // The screen shows battlelosecnt as wins and battlewincnt as losses.
    EXPECT_TRUE(showsText("7勝3負"));
}

}  // namespace
}  // namespace vexhold::test
