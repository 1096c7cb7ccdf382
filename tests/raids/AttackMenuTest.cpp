/*
 * Drives AttackLayer by presses and taps at chosen levels of pref::flagitious and checks which
 * bars, notices, offers and prizes answer. State goes into pref and DB first and the layer is
 * opened afterwards, so changing the level means opening the layer anew through openAt(). Rules
 * that need no screen, such as raid::renewOffer() and raid::userNumberOf(), are called directly.
 * Where a test expects ads, web pages or sharing, a FakeHost collects the calls so that their
 * order can be compared.
 */
#include <algorithm>

#include "core/PlayerId.h"
#include "engine/system/Files.h"
#include "raids/AttackLayer.h"
#include "raids/Raid.h"
#include "support/Column.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr char kRangedBar[] = "titlebar21_1.png";
constexpr char kWorldCard[] = "button_battle.png";
constexpr char kFirstGround[] = "咩咩草原";

class AttackMenu : public Raid {
protected:
    void SetUp() override { beginOnline(); }

    void openAt(int level) {
        setGuarded(pref::flagitious, level);
        open<AttackLayer>();
    }

    // Counts instead of merely finding, so that a test can tell one lock from four or expect
    // exactly twenty thumbnails.
    static auto shown(const std::string& picture) { return std::ranges::count(pictures(), picture); }

    // Writes the result from both sides, one row per world, because a pairing is shown only when
    // the other world has a row of its own as well.
    static void score(int world, int ownWins, int theirWins, int status) {
        DB::setWorldBattleResult(Common::getWorldno(), world, ownWins, status);
        DB::setWorldBattleResult(world, Common::getWorldno(), theirWins, status);
    }
};

TEST_F(AttackMenu, BarsOpenWithNotoriety) {
    // Without a soldier the battle bar would answer with the notice about missing soldiers and
    // never reach the search bar.
    recruit(kMelee, 1);
    pref::eventno.set(1);
    const struct {
        const char* bar;
        int level;
        int padlocksBelow;
        const char* opens;
    } cases[] = {{kHuntBar, 10, 4, kFirstGround},
                 {kBattleBar, 20, 3, nullptr},
                 {kBuyBar, 50, 0, "隨機購入"},
                 {kWorldBar, 100, 0, "準備中"}};
    // Each bar is tried one level short, where the notice counts 1 level to go, and again at its
    // exact level. At level 9 four padlocks show and at 19 three; at 49 and 99 there are none, and
    // one badge shows instead. A null text means that the search bar's picture is the sign of
    // success.
    for (const auto& [bar, level, padlocksBelow, opens] : cases) {
        SCOPED_TRACE(bar);
        openAt(level - 1);
        EXPECT_EQ(shown("lock.png"), padlocksBelow);
        EXPECT_EQ(shown("badge_lmt.png"), level > 20 ? 1 : 0);
        press(bar);
        EXPECT_TRUE(showsText(fmt::format("Lv{}為止還有 1", level)));
        pressOk();
        EXPECT_FALSE(showsText("為止還有"));
        openAt(level);
        press(bar);
        EXPECT_TRUE(opens ? showsText(opens) : showsPicture(kSearchBar));
    }
}

TEST_F(AttackMenu, TheStripRecallsAndDescribesTheReserve) {
    for (int kind = 1; kind <= 9; ++kind) recruit(kind, kind);
    DB::startBrainwashList(9, 999);
    openAt(10);
    EXPECT_TRUE(showsText("×9"));

    // The swipe begins on a soldier, so this also checks that scrolling is not taken for a tap,
    // which would open the description.
    drag({290, 150}, {20, 150}, 0.2);
    wait(2);
    EXPECT_FALSE(showsText("速度"));
    press("thumbnail_enemy01.png");
    const EnemyKind kind = *DB::findEnemy(kMelee);
    // The description shows twice the kind's base hp: a kind with 30 would read HP[60].
    EXPECT_TRUE(showsText(kind.name) && showsText(fmt::format("HP[{}]", 2 * kind.hp)));
    pressOk();

    // The kinds scrolled away to the left must not be found under a sub-menu.
    press(kHuntBar);
    tap({3, 150});
    EXPECT_FALSE(showsText("速度"));
}

TEST_F(AttackMenu, OnAShortScreenEveryBarStandsClearOfTheRaisedStrip) {
    begin({.name = "short", .shortScreen = true});
    recruit(kMelee, 1);
    openAt(50);
    // The swipe and the tap both fall on the raised strip. Neither may reach a bar: the swipe
    // opens nothing and the tap describes the soldier. Only then is the bar itself pressed.
    drag({250, 160}, {150, 160});
    wait(1);
    EXPECT_FALSE(showsText("隨機購入"));
    tap({40, 160});
    EXPECT_TRUE(showsText("速度"));
    pressOk();
    press(kBuyBar);
    EXPECT_TRUE(showsText("隨機購入"));
}

TEST_F(AttackMenu, TheHiddenKingIsCaughtOnlyOverTheLoweredStrip) {
    openAt(1);
    wait(11.6);
    tap({160, 120});
    EXPECT_FALSE(pref::king16.get());
    // The two attempts wait and tap almost alike; this tap between them is what makes the second
    // one succeed. Once caught, the king is stored and no longer appears when the layer is
    // reopened.
    tap({70, 205});
    wait(11.8);
    tap({160, 115});
    EXPECT_TRUE(pref::king16.get() && DB::getmyKingData(16));
    openAt(1);
    EXPECT_FALSE(showsPicture("king16_1.png"));
}

TEST_F(AttackMenu, SoldiersAreSoldOnlyForFullPriceAndOfKindsMet) {
    // Only these two kinds count as met, so the quick hero offered by the next bar is refused and
    // the 10'000 gold stays whole for the ranged soldiers.
    for (const int kind : {kMelee, kRanged}) DB::setZukanList(kind, ZukanType::Enemy);
    setGuarded(pref::point, 10'000);
    openAt(50);
    press(kBuyBar);
    press("titlebar22_1.png");
    pressYes();
    EXPECT_EQ(pref::point.get(), 10'000) << "no quick hero has been met";
    pressOk();

    press(kRangedBar);
    pressYes();
    wait(6.2);
    EXPECT_EQ(shown("thumbnail_enemy02.png"), 20);
    EXPECT_EQ(pref::point.get(), 0);
    pressOk();
    pressBack();
    EXPECT_TRUE(showsText("×20"));

    // One gold short of the price: the sale gives way to a notice of the gold held, whose plus
    // button leads to PointLayer.
    setGuarded(pref::point, 9'999);
    press(kBuyBar);
    press(kRangedBar);
    EXPECT_TRUE(showsText("持有金幣[9999G]"));
    press("plus_button_1.png");
    until("PointLayer");
}

TEST_F(AttackMenu, TheFirstGroundTappedBringsTrapsAndALesson) {
    pref::tutorialhunt.set(false);
    pref::tutorialhunt2.set(false);
    openAt(30);
    press(kHuntBar);
    EXPECT_EQ(shown("titlebar_lmt.png"), 1) << "limited grounds above the player's level are not listed";
    drag({160, 380}, {160, 300}, 0.3);
    wait(1);
    EXPECT_FALSE(showsPicture("popupA.png")) << "a drag opens nothing";

    // With both lesson flags cleared, the first tap brings the gift of traps and the second the
    // lesson on winning. Only the third tap, further down, asks whether to go.
    for (const char* lesson : {"增加電流陷阱3個", "狩獵場取得勝利後"}) {
        pressText(kFirstGround);
        EXPECT_TRUE(showsText(lesson));
        pressOk();
    }
    // Still 3 after two taps, so the gift was not handed out again with the second lesson.
    EXPECT_EQ(DB::getMyTrapNum(3), 3);
    // This ground is listed although it opens at level 35; at level 30 the notice names the 5
    // still missing.
    pressText("鹹鹹海岸");
    EXPECT_TRUE(showsText("Lv35為止還有 5"));
    pressOk();
    pressText(kFirstGround);
    pressYes();
    until("HeadHuntLayer");
}

TEST_F(AttackMenu, OffersComeRoundAndLetABonusLapse) {
    using raid::Offer;
    // A video falls due after more than 3600 seconds and a share after more than 10800, so the
    // exact limits yield nothing. When both are due the video wins. A bonus of 0 brings a video at
    // any age in between, and any offer made resets the bonus to 0, whereas Offer::None keeps it.
    const struct {
        float videoAge, shareAge;
        int bonus;
        Offer offer;
        int bonusAfter;
    } cases[] = {
        {3601, 10801, 1, Offer::Video, 0}, {3600, 10801, 3, Offer::Share, 0},
        {3600, 10800, 0, Offer::Video, 0}, {3600, 10800, 1, Offer::None, 1},
        {0, 0, 2, Offer::None, 2},
    };
    EXPECT_EQ(raid::renewOffer(), Offer::Video);
    // Three hours back is exactly 10800 seconds, just short of the point at which a share would be
    // offered.
    EXPECT_EQ(pref::sns_time.get(), Common::nowDateStr(0, -3));
    for (const auto& c : cases) {
        {
            // The block ends the Deed before renewOffer() runs on the values written here.
            const Deed deed;
            pref::movie_time.set(Common::nowDateStr(0, 0, 0, -c.videoAge));
            pref::sns_time.set(Common::nowDateStr(0, 0, 0, -c.shareAge));
            pref::snspush.set(c.bonus);
        }
        EXPECT_EQ(raid::renewOffer(), c.offer) << c.videoAge << " " << c.shareAge << " " << c.bonus;
        EXPECT_EQ(pref::snspush.get(), c.bonusAfter);
    }
}

TEST_F(AttackMenu, AVideoFallsBackFromNetworkToNetwork) {
    const std::string colony = "requestAdColony()", unity = "requestUnityAds()",
                      boost = "requestChartboostReward()";
    // Preference 1 asks AdColony if it is ready and otherwise Unity, then Chartboost when Unity
    // does not start. Preference 2 begins with Unity and falls back to AdColony if ready, else to
    // Chartboost. Preference 3 goes straight to Chartboost.
    const struct {
        int preferred;
        bool colonyReady, unityStarts;
        std::vector<std::string> asked;
    } cases[] = {
        {1, true, true, {colony}}, {0, false, true, {unity}},         {1, false, false, {unity, boost}},
        {2, true, true, {unity}},  {2, true, false, {unity, colony}}, {2, false, false, {unity, boost}},
        {3, true, true, {boost}},
    };
    openAt(10);
    press(kHuntBar);
    pressText(kFirstGround);
    for (const auto& c : cases) {
        // A new host for each row starts with an empty call list, so the comparison covers this
        // press alone.
        FakeHost host;
        host.answers["requestUnityAds"] = c.unityStarts;
        pref::adMoveinfo.set(c.preferred);
        pref::adcolony.set(c.colonyReady);
        press("movie_button.png");
        EXPECT_EQ(host.calls, c.asked) << c.preferred;
    }
}

TEST_F(AttackMenu, ABattleNeedsTheLessonSoldiersAndTheFee) {
    pref::tutorialbattle.set(false);
    openAt(50);
    // The obstacles come one per press and in this order: the lesson is shown once, after which
    // the empty reserve is what stops the battle.
    for (const char* obstacle : {"一天中可以免費挑戰一次", "沒有洗腦士兵"}) {
        press(kBattleBar);
        EXPECT_TRUE(showsText(obstacle));
        pressOk();
    }
    recruit(kMelee, 1);
    press(kBattleBar);

    // A last battle yesterday (-1) leaves today's free one, even with no gold. One today costs
    // 1500, so 1499 is refused. A date of tomorrow (1) does not count as a new day and gives no
    // free battle.
    const struct {
        float lastBattleInDays;
        int gold;
        const char* cost;
        bool startable;
    } cases[] = {{-1, 0, "免費", true},
                 {0, 1500, "一次需要1500G", true},
                 {0, 1499, "不足", false},
                 {1, 0, "不足", false}};
    for (const auto& c : cases) {
        {
            const GuardedWrite guard({Guard::UserInfo, Guard::Param});
            pref::battlelogin.set(Common::nowDateStr(c.lastBattleInDays));
            pref::point.set(c.gold);
        }
        press(kBattleBar);
        EXPECT_TRUE(showsText(c.cost));
        EXPECT_EQ(shown(kYes), c.startable);
        press(c.startable ? kNo : kClose);
    }
    // Every question above was answered with No or Close, so no fee may have been put aside.
    EXPECT_EQ(pref::deposit.get(), 0);
    {
        // Left by a paid battle that never began.
        const GuardedWrite guard(Guard::UserInfo);
        pref::deposit.set(1500);
    }
    raid::setFeeAside({.free = true, .fee = 1500, .startable = true});
    EXPECT_EQ(pref::deposit.get(), 0) << "a free battle owes nothing";
}

TEST_F(AttackMenu, OnlyAnotherPlayersIdIsSearchedFor) {
    // An id is kPlayerIdBase minus the user number, in eight hexadecimal digits of either case.
    // 3B9AC9FF is 999,999,999 and gives user 1, while 3b9aca00 would give user 0 and is refused.
    // Reading stops at the first character that is no hex digit, so 1zzzzzzz counts as 1, but
    // zzzzzzzz as nothing.
    EXPECT_EQ(raid::userNumberOf("3B9AC9FF"), 1);
    EXPECT_EQ(raid::userNumberOf("1zzzzzzz"), kPlayerIdBase - 1);
    for (const char* id :
         {"", "3b9ac9f", "3b9ac9ff0", "00000000", "3b9aca00", "ffffffff", "-0000001", "zzzzzzzz"}) {
        EXPECT_EQ(raid::userNumberOf(id), std::nullopt) << id;
    }
    recruit(kMelee, 1);
    openAt(20);
    press(kBattleBar);
    searchFor("魔王");
    EXPECT_TRUE(showsText("ID有誤"));
    pressOk();
    searchFor(fmt::format("{:x}", kPlayerIdBase - pref::uid.get()));
    EXPECT_TRUE(showsText("無法指定自己的ID"));
    // Both searches were turned down on the device, without a request to the server.
    EXPECT_EQ(wire.steps(), "");
}

TEST_F(AttackMenu, TheEventBubbleOpensThePageOfItsTime) {
    recruit(kMelee, 1);
    pref::eventno.set(1);
    pref::eventresult1.set(7);
    pref::eventEndDate.set(Common::nowDateStr(0, 1));
    openAt(20);
    press(kBattleBar);
    press(kBattleBar);
    EXPECT_TRUE(showsText("現在 7勝 0負") && showsPicture("ribbon_keotoshi1.png"));
    FakeHost host;
    pressText("關於活動詳情");
    // The event was set to end in one hour, so these 3600 seconds bring it exactly to its end and
    // the same text now opens the closing page.
    skip(3600);
    pressText("關於活動詳情");
    EXPECT_THAT(host.calls, ElementsAre(EndsWith("eventdetail.php)"), EndsWith("eventend.php)")));
    EXPECT_EQ(shown(kBack), 1);
}

TEST_F(AttackMenu, AnEventsPrizeGoesByItsWins) {
    // Costumes add up because all rows share one database: 49 wins bring 90, 50 add 91 and 100 add
    // 92. The neighbouring rows 49 and 50, and 99 and 100, pin the limits.
    const struct {
        int wins;
        std::vector<int> costumes;
        const char* poster;
    } cases[] = {{9, {1}, "3"},
                 {49, {1, 90}, "3"},
                 {50, {1, 90, 91}, "2"},
                 {99, {1, 90, 91}, "2"},
                 {100, {1, 90, 91, 92}, "1"}};
    // Removes any poster left in the writable folder, so that the outcome does not lean on an
    // earlier run.
    engine::files::remove(engine::files::writablePath("event_share1.png"));
    for (const auto& [wins, costumes, poster] : cases) {
        pref::eventresult1.set(wins);
        // Puts the prize back to its waiting state for every row; sharing moves it on to "2".
        pref::eventresult3.set("1");
        openAt(20);
        const std::string file = fmt::format("event_share{}.png", poster);
        EXPECT_EQ(shown(file), wins >= 10 && wins < 100) << wins;
        FakeHost host;
        press("sns_icon2.png");
        EXPECT_THAT(host.calls, ElementsAre(AllOf(HasSubstr("爭奪戰\n#vexhold\n"), HasSubstr(file))));
        pressOk();
        EXPECT_EQ(column(DB::getKingList(), &OwnedKing::kingno), costumes) << wins;
        EXPECT_EQ(pref::eventresult3.get(), "2");
    }
}

TEST_F(AttackMenu, TheWorldWarShowsEachPairingAndForgetsThemOnTheWayBack) {
    pref::tutorialworldbattle.set(false);
    // Three wins against one in status 0 give 75% and 25%; one against two in status 1 gives 33%
    // and 67%. The layer opens on the second pair and the tap switches to the first. A pairing
    // without wins on either side reads 50%.
    score(1, 3, 1, 0);
    score(1, 1, 2, 1);
    score(9, 0, 0, 0);
    DB::setWorldBattleResult(Common::getWorldno(), 4, 5, 0);
    openAt(100);
    press(kWorldBar);
    EXPECT_EQ(shown(kWorldCard), 2) << "world 4 has no row of its own";
    EXPECT_TRUE(showsText("33%") && showsText("67%") && showsText("50%"));
    tap({195, 435});
    EXPECT_TRUE(showsText("75%") && showsText("25%") && showsText("100%"));

    for (const char* obstacle : {"世界戰馬上就要開始了哦", "沒有洗腦士兵"}) {
        tap({160, 360});
        EXPECT_TRUE(showsText(obstacle));
        pressOk();
    }
    pressBack();
    // With a soldier in reserve no obstacle is left, so a card still reacting beneath the menu
    // would now open its question.
    recruit(kMelee, 1);
    tap({15, 360});
    EXPECT_FALSE(showsText("挑戰世界"));
}

}  // namespace
}  // namespace vexhold::test
