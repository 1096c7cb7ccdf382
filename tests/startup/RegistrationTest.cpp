/*
 * Checks the registration screen, from the rules for a name to the two requests that make a new
 * player. Request 1 brings the player's number and a first key, request 2 the final key, and a
 * failure at either one sends the player through registration again from the OK button. The name
 * is checked and saved before anything is sent. The tests follow pref::uid and me() to show which
 * identity is kept at each point.
 */
#include "engine/widgets/InputBox.h"
#include "startup/Player.h"
#include "startup/StartRegLayer.h"
#include "startup/Upkeep.h"
#include "support/Online.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace std::string_literals;
using namespace testing;

class Registration : public test::Online {
protected:
    // beginOnline() is not used here because the tests need a save without a player: uid is still
    // 0 when the screen opens.
    void SetUp() override {
        launch({.serverUrl = wire.url()});
        upkeep::markLaunch();
        upkeep::upgradeSave(upkeep::kDataVersion);
        open(StartRegLayer::scene());
    }

    void submit(const std::string& name) {
        // The tap gives the name box the focus. Without it focusedInput() would be null.
        tap({160, 344});
        director().focusedInput()->setText(name);
        press(kSet);
    }
};

TEST(PlayerName, HasOneToEightCharactersAndNoSeparators) {
    // Length counts characters, not bytes: the eight Chinese characters take 24 bytes in UTF-8 and
    // still pass, while a ninth is too long.
    for (const char* name : {"一二三四五六七八", "a b+c=d", "x"})
        EXPECT_EQ(checkName(name), NameFault::None) << name;
    EXPECT_EQ(checkName("一二三四五六七八九"), NameFault::TooLong);
    for (char symbol : std::string("%;:'\"?&!,"))
        EXPECT_EQ(checkName(std::string("a") + symbol), NameFault::Symbol);
}

TEST_F(Registration, ABadNameIsExplainedAndNeverSent) {
    for (const auto& [name, complaint] :
         {std::pair{"", "請輸入玩家名稱"}, {"123456789", "請不要超過8個字"}, {"a,b", "特殊符號無法使用"}}) {
        submit(name);
        EXPECT_THAT(texts(), Contains(complaint));
    }
    EXPECT_EQ(wire.steps(), "");
}

TEST_F(Registration, EveryFailureStartsOverAndNoneBlanksTheIdentity) {
    wire.fail("1");
    submit("魔王");
    untilError(401);
    // A refusal, a missing field, and a player number of zero or below all count as a bad reply.
    // No part of such a reply may be stored, so uid stays 0.
    for (const char* reply : {"-1", "1", "1,0,key", "1,-4,key", "1,42"}) {
        wire.answer("1", reply);
        pressOk();
        untilError(402);
        EXPECT_EQ(pref::uid.get(), 0) << reply;
    }

    wire.answer("1", "1,42,first");
    wire.fail("2");
    pressOk();
    untilError(403);
    // Once request 1 has succeeded, its number and key are kept through each failure of request 2,
    // even when the reply is a key of 100,000 characters.
    for (const std::string& reply : {"-1"s, "2"s, "2," + std::string(100'000, 'k')}) {
        wire.answer("2", reply);
        pressOk();
        untilError(404);
        EXPECT_EQ(me(), "42,first");
    }

    wire.mend();
    pressOk();
    untilText("快起床啦");
    // Starting over asks for a new number as well, so the 42 from the scripted reply is gone in
    // the end.
    EXPECT_NE(pref::uid.get(), 42);
    EXPECT_EQ(pref::uidsend.get(), pref::uid.get());

    tap({160, 30});
    EXPECT_TRUE(showsText("快起床啦"));
    tap(windowCentre());
    EXPECT_TRUE(showsText("即先祖大魔王離世"));
}

TEST_F(Registration, ANameThatCouldNotBeSavedIsNotSentAndTheRegistrationStartsOver) {
    {
        const test::ReadOnlyFolder folder(dataFolder());
        submit("魔王");
        untilText("保存失敗");
    }
    // The wait gives a request that should not happen time to show up before the steps are
    // compared.
    wait(1);
    EXPECT_EQ(wire.steps(), "");
    EXPECT_EQ(pref::uname.get(), "");
    pressOk();
    until("StartRegLayer");
    submit("魔王");
    untilText("快起床啦");
    EXPECT_EQ(pref::point.get(), 1000);
    EXPECT_TRUE(Common::isValidStateUserInfo());
}

TEST_F(Registration, AGarbledNumberOrKeyDoesNotLockThePlayerOut) {
    // Entering the hub with a bad identity ends in 221, the refusal of request 3. What follows the
    // OK button differs between the two cases.
    const auto expectRefusalOnce = [this] {
        nav::toHub();
        untilError(221);
        pressOk();
    };
    // The real server does not know this key and refuses request 2. With the registration
    // unfinished, the way out is the registration screen.
    wire.answer("1", "1,42,unknown");
    submit("魔王");
    untilError(404);
    wire.mend();
    expectRefusalOnce();
    until("StartRegLayer");

    // Here registration completes with a wrong key. One refusal later the castle opens under the
    // same number, so the player loses nothing.
    wire.answer("2", "2,garbled");
    submit("魔王");
    untilText("快起床啦");
    const int uid = pref::uid.get();
    expectRefusalOnce();
    until("MainGameLayer");
    EXPECT_EQ(pref::uid.get(), uid);
}

}  // namespace
}  // namespace vexhold
