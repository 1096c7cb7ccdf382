/*
 * Tests the move of a player's save from one device to another. The old device submits its digest
 * and a password, uploads two files and registers the names it gets back. The new device fetches
 * those names with the password, downloads the files and completes the move, which ties the player
 * to its own id. The tests push the shared clock, counted in seconds, to either side of the
 * waiting and expiry limits.
 */
#include <fmt/core.h>
#include <httplib.h>

#include "ServerTest.h"

namespace vexhold::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// The length is given because the text contains a zero byte, at which a plain literal would end.
// The line break, dashes and 0xff would show up any damage done by the multipart parsing.
const std::string kSave("SQLite\0\r\n--\xff", 12);
const std::string kPreferences = "<root/>";
const std::string kPassword(64, 'a');
// The SHA-256 digests of "device-of-Ann" and "new-phone".
const std::string kOldDevice = "fc059717c0643d32e2b44c70344576adadfd6b0de159e649e3ecb5e84549d508";
const std::string kNewDevice = "182e3cab95c01695dd3e3ec65467d5f7cd628c1a28df0da9b549a128098ff264";

class Migrating : public ServerTest {
protected:
    std::string script(const Player& player, const std::string& name, const std::string& fields) {
        return post("/vexhold_api/migration_" + name + ".php", "id=" + player.id() + '&' + fields).body;
    }
    std::string check(const std::string& device = kOldDevice) {
        return script(ann, "check_state_reg", "checkid=" + device);
    }
    std::string submit(const std::string& device = kOldDevice) {
        return script(ann, "submit", "checkid=" + device + "&password=" + kPassword);
    }
    // Gives the two names joined by '&', the database first, or an empty string if no reply
    // arrives.
    std::string upload() {
        const auto reply =
            httplib::Client(server->url())
                .Post("/vexhold_migration_upload.php",
                      httplib::MultipartFormDataItems{{"sqlite_db", kSave, "app_data.db"},
                                                      {"userdefault_xml", kPreferences, "ud.xml"}});
        return reply ? reply->body : "";
    }
    std::string registerFiles(const std::vector<std::string>& names,
                              const std::string& password = kPassword) {
        return script(
            ann, "regist_file",
            fmt::format("password={}&filename_db={}&filename_xml={}", password, names.at(0), names.at(1)));
    }
    std::string fetch(const std::string& password = kPassword) {
        return script(ann, "fetch", "password=" + password);
    }
    std::string download(const std::string& name) {
        return post("/vexhold_migration_download.php", "filename=" + name).body;
    }
    std::string complete(const std::string& uuid, const std::string& password = kPassword) {
        return script(ann, "fetch_complete", "uuid=" + uuid + "&password=" + password + "&os=Android");
    }

    /// The old device's whole half. Gives the names of the database and of the preferences.
    std::vector<std::string> handOver() {
        EXPECT_EQ(check(), "1");
        EXPECT_EQ(submit(), "1");
        const auto names = split(upload(), '&');
        EXPECT_EQ(registerFiles(names), "1");
        return names;
    }

    // The base class is constructed before this member, so its server can already answer the
    // registration.
    const Player ann = signUp("Ann");
};

TEST_F(Migrating, MovesAPlayerToANewDevice) {
    const auto names = handOver();
    EXPECT_THAT(names, testing::Each(MatchesRegex("[0-9a-z]{32}")));
    // The password must not be stored as plain text.
    EXPECT_THAT(state(), Not(HasSubstr(kPassword)));
    restart();

    EXPECT_EQ(fetch(), "ud=" + names[1] + "&db=" + names[0]);
    EXPECT_EQ(download(names[0]), kSave);
    EXPECT_EQ(download(names[1]), kPreferences);
    // Fetching and downloading move nobody: until the completion, the player still belongs to the
    // old device.
    EXPECT_EQ(call(17, ann), "17,device-of-Ann");

    EXPECT_EQ(complete("new-phone"), "1");
    // The same device may complete twice, so a game that lost the first answer can ask again. A
    // different device is refused.
    EXPECT_EQ(complete("new-phone"), "1");
    EXPECT_EQ(complete("third-phone"), "-1");
    EXPECT_EQ(call(17, ann), "17,new-phone");
    EXPECT_EQ(fetch(), "-3");
    EXPECT_EQ(download(names[0]), "");

    EXPECT_EQ(check(kOldDevice), "-1");
    // One second short of 30 full days still counts as day 30, and the next second ends the wait.
    // The same count gives reg=1 right after a registration and reg=7 one second before the week
    // is over.
    now += 30 * kDay - 1;
    EXPECT_EQ(check(kNewDevice), "mig=30");
    EXPECT_EQ(submit(kNewDevice), "-1");
    now += 1;
    EXPECT_EQ(check(kNewDevice), "1");
}

TEST_F(Migrating, ARegistrationCanBeReplacedAfterAWeekAndExpiresAfterAMonth) {
    const auto first = handOver();
    EXPECT_EQ(check(), "reg=1");
    now += 7 * kDay - 1;
    EXPECT_EQ(check(), "reg=7");
    EXPECT_EQ(submit(), "-1");

    now += 1;
    // A second registration removes the files of the first, and its 30 days run from its own
    // start.
    const auto second = handOver();
    EXPECT_EQ(download(first[0]), "");
    now += 30 * kDay - 1;
    EXPECT_EQ(download(second[0]), kSave);
    now += 1;
    // The codes tell the cases apart: -2 for no match, -3 for a finished move, -4 for an expired
    // one and -5 for a submission whose files are not registered.
    EXPECT_EQ(fetch(), "-4");
    EXPECT_EQ(download(second[0]), "");
    EXPECT_EQ(complete("new-phone"), "-1");
}

TEST_F(Migrating, AnUnfinishedSubmissionStartsNoWaitAndMovesNobody) {
    EXPECT_EQ(fetch(), "-2");
    EXPECT_EQ(submit(), "1");
    const auto names = split(upload(), '&');
    EXPECT_EQ(fetch(), "-5");
    EXPECT_EQ(download(names[0]), "");
    EXPECT_EQ(complete("new-phone"), "-1");
    // No wait was started, so the old device can simply submit again.
    EXPECT_EQ(check(), "1");
}

TEST_F(Migrating, WrongCredentialsAndNamesChangeNothing) {
    EXPECT_EQ(submit(), "1");
    const auto names = split(upload(), '&');
    std::string before = state();
    EXPECT_EQ(submit(kNewDevice), "-1");
    EXPECT_EQ(registerFiles(names, "wrong"), "-1");
    // The server remembers which name is the database and which the preferences, so swapped names
    // are refused.
    EXPECT_EQ(registerFiles({names[1], names[0]}), "-1");
    EXPECT_TRUE(state() == before);

    EXPECT_EQ(registerFiles(names), "1");
    // The registration has rightly changed the state, so the later refusals need a new snapshot to
    // compare with.
    before = state();
    EXPECT_EQ(fetch("wrong"), "-2");
    EXPECT_EQ(fetch(""), "-1");
    EXPECT_EQ(post("/vexhold_api/migration_fetch.php", "id=&password=" + kPassword).body, "-2");
    EXPECT_EQ(complete("thief", "wrong"), "-1");
    // The id is sent back as a field of mode 17, where a comma would split it in two.
    EXPECT_EQ(complete("a,b"), "-1");
    EXPECT_TRUE(state() == before);
}

TEST_F(Migrating, UnregisteredUploadsCannotFillTheDisk) {
    const auto registered = handOver();
    // The registered pair does not count: 32 more uploads still fit, the next is refused, and an
    // hour later there is room again.
    for (int i = 0; i < 32; ++i) ASSERT_NE(upload(), "-1");
    EXPECT_EQ(upload(), "-1");
    now += kHour;
    EXPECT_NE(upload(), "-1");
    EXPECT_EQ(download(registered[0]), kSave);
}

TEST_F(Migrating, EveryScriptIsClosedDuringMaintenance) {
    closeForAnHour();
    // The made-up names and the missing submission are not complained about, so maintenance is
    // answered before the fields are judged.
    EXPECT_THAT((std::vector{check(), submit(), upload(), registerFiles({"a", "b"}), fetch(), download("a"),
                             complete("new-phone")}),
                testing::Each("-9999"));
}

}  // namespace
}  // namespace vexhold::server
