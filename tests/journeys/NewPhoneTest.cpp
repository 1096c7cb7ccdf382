/*
 * Runs account transfer between phones end to end: the fixture equips an old phone, records its
 * player's id and a text summary of what it holds, and submits the transfer. Each test then
 * switches phones with begin or launch and fetches by that id. Helpers act on whichever phone was
 * started last, so the order of these switches decides whose data is read. Success means the new
 * phone yields the same summary while the old one gets error 226.
 */
#include <fmt/core.h>

#include "startup/Player.h"
#include "support/Moving.h"

namespace vexhold {
namespace {

using namespace testing;

constexpr double kDay = 24 * 3600;

/// A player gets a new phone. Both phones talk to the real server, and nothing is scripted.
class NewPhone : public test::Moving {
protected:
    void SetUp() override {
        begin({.name = "old"});
        skipTutorials();
        setGuarded(pref::point, 54321);
        setGuarded(pref::flagitious, 12);
        // Experience comes from the table entry for level 12, so the two values agree.
        setGuarded(pref::exp, DB::getFlagitiousData(12).exp);
        placeMonster(5, 1, {100, 250});
        placeMonster(42, 1, {220, 250});
        for (int enemyno : {3, 3, 8}) DB::regBrainwashList(enemyno, 50);
        // Both values must be taken while the old phone is active; after a switch the same calls
        // would describe another player.
        id = playerId();
        belongings = summary();

        openSubmitDialog();
        submit();
        ASSERT_TRUE(showsText("資料轉移登錄完成"));
        pressOk();
    }

    // Flattens the current player's state into one string, so a single comparison catches a
    // missing, extra or reordered entry.
    static std::string summary() {
        std::string text =
            fmt::format("{} {}G Lv{}", pref::uname.get(), pref::point.get(), pref::flagitious.get());
        for (const auto& monster : DB::getMonsListALLData())
            text += fmt::format(" monster {}", monster.monsterno);
        for (const auto& kind : DB::getBrainwashList(SoldierGroup::Reserve)) {
            text += fmt::format(" soldier {}x{}", kind.enemyno, kind.cnt);
        }
        return text;
    }

    void expectValidCopies() {
        EXPECT_TRUE(Common::isValidStateUserInfo());
        EXPECT_TRUE(Common::isValidStateBattleInfo());
        EXPECT_TRUE(Common::isValidStateParam());
    }

    void expectToPlayOnWhileTheOldPhoneIsLockedOut() {
        until("MainGameLayer");
        EXPECT_EQ(summary(), belongings);
        expectValidCopies();

        // Leaves the old phone active, so checks on the new phone must come before this.
        begin({.name = "old"});
        nav::toHub();
        untilError(226);
    }

    std::string id;
    std::string belongings;
};

TEST_F(NewPhone, FetchesFromTheTitleOfAFirstLaunch) {
    launch({.name = "new", .shortScreen = true});
    wait(1);
    press(kSkip);
    until("StartMenu");
    press("button15_1.png");
    fetch(id);
    ASSERT_TRUE(showsText("資料轉移完成"));
    pressOk();
    EXPECT_TRUE(showsText("ID:" + id));
    expectValidCopies();

    press("button_start.png");
    expectToPlayOnWhileTheOldPhoneIsLockedOut();
}

TEST_F(NewPhone, FetchesFromTheSettingsOverAnotherPlayer) {
    begin({.name = "new"});
    // If the fetch merged instead of replacing, this monster would add " monster 1" to the summary
    // and break the comparison.
    placeMonster(1, 1, {100, 250});
    {
        // The export says nothing of a text that is empty.
        const GuardedWrite guard(Guard::Param);
        pref::battlelogin.set(Common::nowDateStr());
    }
    openFetchDialog();
    fetch(id);
    ASSERT_TRUE(showsText("資料轉移完成"));
    expectValidCopies();

    pressOk();
    expectToPlayOnWhileTheOldPhoneIsLockedOut();
}

TEST_F(NewPhone, KeepsNoneOfTheTextsThatTheOldPhoneLacks) {
    begin({.name = "new"});
    // This phone has just repaired its data, and has fought someone.
    pref::recover_time.set(Common::nowDateStr());
    pref::battleuname.set("Rival");
    openFetchDialogOfTitle();
    fetch(id);
    pressOk();

    press("button14_1.png");
    EXPECT_TRUE(showsText("是否進行資料修復？"));
    EXPECT_EQ(pref::battleuname.get(), "");
}

TEST_F(NewPhone, MeetsTheServersWaitsAndRefusals) {
    const auto expectRefusal = [this](const std::string& password, const char* text) {
        openFetchDialog();
        fetch(id, password);
        EXPECT_TRUE(showsText(text));
    };
    // The submission in SetUp counts as day 1, so two days later is day 3, still short of 7.
    skip(2 * kDay);
    openSubmitDialog();
    submit();
    EXPECT_TRUE(showsText("未到達7天\n(現在第3天)"));

    begin({.name = "new"});
    expectRefusal("notthepassword", "ID或者密碼不正確");
    // Now 32 days after the submission. The wrong password had to be tried before this, while the
    // transfer could still be fetched.
    skip(30 * kDay);
    expectRefusal(kPassword, "已超出轉移資料的期限");

    begin({.name = "old"});
    // Nothing is expected to answer at this address, so the submission starts but its upload
    // fails, leaving a registration that the next fetch finds incomplete.
    Settings::shared().fileHost = "http://127.0.0.1:1";
    openSubmitDialog();
    submit();
    EXPECT_TRUE(showsText("資料轉移登錄失敗"));
    begin({.name = "new"});
    expectRefusal(kPassword, "轉移資料的登錄還沒有完成");

    begin({.name = "old"});
    openSubmitDialog();
    submit();
    begin({.name = "new"});
    openFetchDialog();
    fetch(id);
    // The fetch starts a separate 30-day wait on the receiving phone, hence day 1 here.
    openSubmitDialog();
    submit();
    EXPECT_TRUE(showsText("未到達30天\n(現在第1天)"));

    begin({.name = "third"});
    expectRefusal(kPassword, "該賬戶已經完成資料轉移");
}

}  // namespace
}  // namespace vexhold
