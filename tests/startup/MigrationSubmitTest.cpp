/*
 * Plays the giving side of a move between devices, from the check whether the player may move up
 * to the registration of the uploaded files. The chain runs check, submit, upload, register, and
 * each step is sent only when the one before it was accepted. The tests script the server's
 * replies, then read the text on the screen and the requests that were made. The last two deal
 * with a player without an identity, who must get one from the server first.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "engine/system/Files.h"
#include "startup/Player.h"
#include "startup/migration/Export.h"
#include "support/Moving.h"
#include "support/ReadOnly.h"

namespace vexhold {
namespace {

using namespace engine;
using namespace testing;

constexpr const char* kCheck = "migration_check_state_reg.php";
constexpr const char* kSubmit = "migration_submit.php";
constexpr const char* kUpload = "vexhold_migration_upload.php";
constexpr const char* kRegister = "migration_regist_file.php";

class MigrationSubmit : public test::Moving {
protected:
    void SetUp() override { beginOnline(); }

    // Two names of the form that the upload must return, 32 characters each. The tests of bad
    // replies shorten them or put a dash in.
    const std::string first = std::string(32, 'a');
    const std::string second = std::string(32, '7');
};

TEST_F(MigrationSubmit, TheExportHoldsExactlyTheCarriedKeysInOrder) {
    {
        // The deed ends with this block, before the export is written.
        const Deed deed;
        pref::uname.set("<王&>");
        pref::king21.set(true);
    }
    const std::string text = files::read(migration::convUserDefaultToXML()).value();

    std::map<std::string, std::string> namesByType;
    std::vector<std::string> names;
    for (const std::string& line : Common::split(text, '\n')) {
        // For <int name="point" value="1000"/> the type starts at 1 and the attribute at 4, which
        // gives "int", and the text between the first two quotes is "point". Lines without a name,
        // such as <root>, are passed over.
        const auto attribute = line.find(" name=\"");
        if (attribute == std::string::npos) continue;
        const auto type = line.find('<') + 1;
        names.push_back(Common::split(line, '"').at(1));
        namesByType[line.substr(type, attribute - type)] += names.back() + " ";
    }
    // The lists below hold 31, 19 and 34 names. The total would also reveal a key of some fourth
    // type, which they would miss.
    EXPECT_EQ(names.size(), 84u);
    // The order runs through the types together, not within each one.
    EXPECT_TRUE(std::ranges::is_sorted(names));
    // Other devices read these, so the lists are written out here and not taken from the game.
    EXPECT_EQ(namesByType["int"],
              "battleexp battlehold battlelistno battlelosecnt battlepoint battleresult battlewincnt delcnt "
              "exp firecnt flagitious isMode king17check king18check kingno losecnt maxfloor monsbox "
              "monssorttype motelevel motenum motestart point recruitcnt reviewcnt rticket snspush stockexp "
              "stockpoint trapbox uid ");
    EXPECT_EQ(namesByType["string"],
              "aggression_time battlelogin battleuname checkkey deadtime gossiptime login_time motesname "
              "movie_time randomA randomB randomC recover_time sns_time snsfire1time snsfire2time subname "
              "uname user_uuid ");
    EXPECT_EQ(namesByType["boolean"],
              "extend1 extend2 isBattle isFirstTrap isGameService isHunt isMax isReview king12 king13 king14 "
              "king15 king16 king17 king18 king19 king21 mons98 mons99 moteconte tutorial1 tutorial2 "
              "tutorial3 tutorial4 tutorial5 tutorialbattle tutorialbattle2 tutorialdead tutorialhammer "
              "tutorialhunt tutorialhunt2 tutorialmote tutorialroom tutorialtrap ");
    EXPECT_THAT(text, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"));
    for (const char* element :
         {R"(<int name="point" value="1000"/>)", R"(<boolean name="king21" value="1"/>)",
          R"(<string name="uname">&lt;王&amp;&gt;</string>)", R"(<string name="sns_time"/>)"}) {
        EXPECT_THAT(text, HasSubstr(element));
    }
}

TEST_F(MigrationSubmit, ThePasswordLeavesOnlyAsADigestAndTheNamesAreRegistered) {
    // The reply gives the database's name first and the export's second, and the registration must
    // hand them on under the right fields.
    wire.answer(kUpload, first + "&" + second);
    wire.answer(kRegister, "1");
    openSubmitDialog();
    submit();
    EXPECT_TRUE(showsText("資料轉移登錄完成"));
    EXPECT_FALSE(showsText(kPassword));

    const std::string id = "id=" + playerId();
    const std::string device = "&checkid=" + InterfaceJNI::generatingSha256Str(pref::user_uuid.get());
    const std::string password = "&password=" + InterfaceJNI::generatingSha256Str(kPassword);
    const auto requests = wire.requests();
    // Asserted, because the lines below index into the list. The upload, number 2, is not
    // compared.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].body, id + device);
    EXPECT_EQ(requests[1].body, id + device + password);
    EXPECT_EQ(requests[3].body, id + password + "&filename_db=" + first + "&filename_xml=" + second);

    pressOk();
    EXPECT_FALSE(showsPicture("popupB.png"));
    press(kBack);
    EXPECT_TRUE(showsPicture("titlebar03_1.png"));
}

TEST_F(MigrationSubmit, TheStateCheckExplainsItsRefusal) {
    // The number in a good reply is the day reached: mig=12 is day 12 of 30, reg=3 is day 3 of 7.
    // A second equals sign, a server code and an empty reply share one general text.
    const std::pair<const char*, const char*> cases[] = {{"mig=12", "未到達30天\n(現在第12天)"},
                                                         {"reg=3", "未到達7天\n(現在第3天)"},
                                                         {"mig=1=2", "轉移資料確認失敗"},
                                                         {"-9999", "轉移資料確認失敗"},
                                                         {"", "轉移資料確認失敗"}};
    openMigrationView();
    for (const auto& [reply, reason] : cases) {
        wire.answer(kCheck, reply);
        press("titlebar26_1.png");
        submit();
        EXPECT_TRUE(showsText(reason)) << reply;
        pressOk();
    }
    // Checked once after the loop, as no round may get past the state check.
    EXPECT_THAT(wire.steps(), Not(HasSubstr(kSubmit)));
}

TEST_F(MigrationSubmit, ABadPasswordIsNotSent) {
    // The length counts bytes: six Chinese characters take 18 in UTF-8 and are too long, though
    // seven digits are too short.
    const std::pair<const char*, const char*> cases[] = {{"1234567", "密碼過短"},
                                                         {"一二三四五六", "密碼過長"},
                                                         {"open sesame", "密碼中含有\n英數字以外的文字"}};
    openMigrationView();
    for (const auto& [password, complaint] : cases) {
        press("titlebar26_1.png");
        submit(password);
        EXPECT_TRUE(showsText(complaint)) << password;
        pressCancel();
    }
    EXPECT_THAT(wire.steps(), Not(HasSubstr(kSubmit)));
}

TEST_F(MigrationSubmit, AFailedStepEndsTheChainAndTheFormCanBeSentAgain) {
    struct Case {
        const char* step;
        std::string reply;
        const char* text = "資料轉移登錄失敗";
        int status = 200;
    };
    const std::string names = first + "&" + second;
    // The bad upload replies are a name of 31 characters, three names in place of two, and a name
    // of 32 with a dash. The two with status 500 carry a good body, so the status must count as
    // well.
    const Case cases[] = {{kSubmit, "-1"},
                          {kSubmit, "-9999", "現在伺服器維修中"},
                          {kUpload, "-9999"},
                          {kUpload, names.substr(1)},
                          {kUpload, names + "&" + first},
                          {kUpload, "-" + names.substr(1)},
                          {.step = kUpload, .reply = names, .status = 500},
                          {kRegister, "-9999", "現在伺服器維修中"},
                          {.step = kRegister, .reply = "1", .status = 500}};
    // The first attempt fails on purpose, which leaves the filled form open for pressSend() in the
    // loop.
    wire.fail(kSubmit);
    openSubmitDialog();
    submit();
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.step + (" " + failure.reply));
        // The good answers come first, so that the failing one replaces its own step and the chain
        // gets that far. The registration needs none, as it is reached only in its own cases.
        wire.answer(kSubmit, "1");
        wire.answer(kUpload, names);
        wire.answer(failure.step, failure.reply, failure.status);
        wire.forgetRequests();
        pressSend();
        EXPECT_TRUE(showsText(failure.text));
        EXPECT_THAT(wire.steps(), EndsWith(failure.step));
    }
}

TEST_F(MigrationSubmit, NothingIsUploadedWithoutAnExport) {
    // A folder in the place of the export file keeps it from being written. The chain must then
    // stop after the submission, without an upload.
    std::filesystem::create_directory(files::writablePath(migration::kExportFile));
    openSubmitDialog();
    submit();
    EXPECT_TRUE(showsText("資料轉移登錄失敗"));
    EXPECT_THAT(wire.steps(), EndsWith(kSubmit));
}

TEST_F(MigrationSubmit, ADeviceWithoutAnIdentityAsksForItFirst) {
    const std::string identity = pref::user_uuid.get();
    pref::user_uuid.set("");
    // The reply lacks the identity, which counts as a failed communication.
    wire.answer("17", "17");
    openMigrationView();
    untilText("通信失敗", 1);
    pressOk();

    wire.mend();
    // The same button asks again, and the way into the dialog opens once the identity has arrived.
    press("titlebar25_1.png");
    untilPicture("titlebar26_1.png", 1);
    EXPECT_EQ(pref::user_uuid.get(), identity);
    press("titlebar26_1.png");
    EXPECT_TRUE(showsText("資料轉移的登錄"));
}

TEST_F(MigrationSubmit, AnIdentityThatCouldNotBeSavedIsNotAskedForAgainAndAgain) {
    pref::user_uuid.set("");
    {
        const test::ReadOnlyFolder folder(dataFolder());
        openMigrationView();
        untilText("保存失敗");
    }
    // The folder can be written again, so a request made now would succeed. During the second of
    // waiting none may be sent, or the failed saving would repeat itself in a loop.
    wire.forgetRequests();
    wait(1);
    EXPECT_EQ(wire.steps(), "");
    EXPECT_EQ(pref::user_uuid.get(), "");
}

}  // namespace
}  // namespace vexhold
