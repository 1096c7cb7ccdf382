/*
 * Sends requests that the server must turn down: wrong keys, malformed fields, bodies that are too
 * large and paths that lead elsewhere. Besides checking the answer, the fixture compares the whole
 * server state before and after each test, so a request that is refused but leaves a trace fails
 * as well. A test here must therefore not send anything that succeeds in changing the state.
 */
#include <fmt/core.h>
#include <httplib.h>

#include "ServerTest.h"

namespace vexhold::server {
namespace {

using testing::StartsWith;

/// Whatever a test sends, the state must end as it began.
class Refusals : public ServerTest {
protected:
    // Leaves an unread attack in Ann's queue, so that a refused request which loses it changes the
    // state. Both players are members and are registered before this runs.
    void SetUp() override {
        call(10, bob, fmt::format("{},5,6,0,1", ann.no));
        before = state();
    }
    void TearDown() override { EXPECT_TRUE(state() == before) << "a refused request changed the state"; }

    const Player ann = settle("Ann", 20);
    const Player bob = settle("Bob", 20);
    std::string before;
};

TEST_F(Refusals, EveryModeChecksTheKey) {
    // Ann's number is tried with Bob's key, a shortened key, no key and the guest's word; a rival
    // with no key and with the placeholder; and the guest with a wrong word.
    const std::vector<std::string> wrongProofs = {
        fmt::format("{},{}", ann.no, bob.key),
        fmt::format("{},{}", ann.no, ann.key.substr(1)),
        fmt::format("{},", ann.no),
        fmt::format("{},start", ann.no),
        "1001,",  // a rival
        fmt::format("1001,{}", kPlaceholder),
        "1,stop",
    };
    for (int mode = 2; mode <= 29; ++mode) {
        SCOPED_TRACE(mode);
        for (const auto& proof : wrongProofs) EXPECT_EQ(call(mode, proof), "-1,key") << proof;
        // Mode 6 is the one that accepts a known player with the placeholder.
        if (mode != 6) {
            EXPECT_EQ(call(mode, fmt::format("{},{}", ann.no, kPlaceholder)), "-1,key");
        }
        // These four modes are open to a guest who has not registered yet.
        if (mode != 3 && mode != 15 && mode != 16 && mode != 18) {
            EXPECT_EQ(call(mode, "1,start"), "-1,key");
        }
    }
    EXPECT_EQ(call(1, "phone,48151623vex"), "-1,key");
    EXPECT_EQ(post("/vexhold_api/ntimer.php", "&m=99&p=" + wrongProofs[0]).body, "-1,key");
    EXPECT_EQ(post("/getlist.php", "&k=wrong").body, "-1");
}

TEST_F(Refusals, MalformedFields) {
    std::string crowded;
    // Each item is well formed, so it is their number that gets the request refused. The '&' that
    // ends an item is encoded, as a bare one would end the parameter.
    for (int i = 0; i < 101; ++i) crowded += "1/2/5/0/100/200%26";
    const std::string other = std::to_string(bob.no);
    // Most entries break one rule of a request that would otherwise pass, such as a ninth
    // character in a name, a missing last '&' or an attack on oneself. A comma must be caught raw,
    // encoded and encoded twice: %252c decodes to %2c, which a second decoding would turn into a
    // comma.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},
        {30, ""},
        {2, "Eve,1,1000"},
        {2, ",1,1000,0,1,1,10,10,0"},
        {4, "NineChars"},
        {4, "a,b"},
        {4, "a%2cb"},
        {4, "a%252cb"},
        {4, "a%00"},
        {4, "a%2"},
        {4, "a%zz"},
        {4, "'OR'1"},
        {5, "1/1/12/300/160/260%26"},
        {5, "1/2/5/0/100/200/3%26"},
        {5, "1/3/5/0/100/200%26"},
        {5, "9/2/5/0/100/200%26"},
        {5, "1/2/5/0/nan/200%26"},
        {5, "1/2/5/0/100/200"},
        {5, crowded},
        {7, "1 OR 1=1"},
        {9, "99999999999,1,1"},
        {9, "5,0,1"},
        {10, other + ",1,1,2,0"},
        {10, other + ",1,1,1"},
        {10, std::to_string(ann.no) + ",1,1,1,0"},
        {10, "999,1,1,1,0"},
        {11, "surplus"},  // found only after the attack has been taken off the queue
        {12, "surplus"},
        {20, "1,-1,0,"},
        {22, "5,0"},
        {24, "100,1,1,2,NineChars"},
        {25, other + ",1,1,1,0,3,2"},
    };
    for (const auto& [mode, fields] : cases) {
        EXPECT_THAT(call(mode, ann, fields), StartsWith("-1,")) << mode << ' ' << fields;
    }
    // The fields 1,start,1 are good for mode 3, so those bodies fail only because the mode is
    // missing or is not a number.
    for (const char* body : {"", "&m=3", "&p=1,start,1", "&m=3x&p=1,start,1", "&m=1&p=,12345678abc"}) {
        EXPECT_THAT(post(kApi, body).body, StartsWith("-1,")) << body;
    }
}

TEST_F(Refusals, OversizedOrMisshapenBodies) {
    // Without its padding this would be a valid withdrawal, so acting on it before checking the
    // size would show in the state.
    const std::string withdrawal = "&m=12&p=" + ann.proof() + "&cash=" + std::string(20'000, '1');
    EXPECT_EQ(post(kApi, withdrawal).status, 413);

    httplib::Client client(server->url());
    // Twenty thousand equal digits compress to very little, so the limit must be applied to the
    // unpacked size.
    client.set_compress(true);
    const auto compressed = client.Post(kApi, withdrawal, "text/plain");
    // Without a reply the result is empty, and the next line would dereference it.
    ASSERT_TRUE(compressed);
    EXPECT_EQ(compressed->status, 413);
    client.set_compress(false);

    const auto huge = client.Post("/vexhold_migration_upload.php",
                                  httplib::MultipartFormDataItems{{"sqlite_db", std::string(16 << 20, 'x')},
                                                                  {"userdefault_xml", "<root/>"}});
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);

    const std::string upload = "/vexhold_migration_upload.php";
    // Here the body as a whole is 33 MiB, whereas above a single part was 16 MiB.
    EXPECT_EQ(post(upload, std::string(33 << 20, 'x'), "multipart/form-data; boundary=y").status, 413);
    EXPECT_EQ(post(upload, "no parts", "multipart/form-data; boundary=y").status, 400);
    EXPECT_EQ(post(upload, "").status, 400);
    EXPECT_EQ(post(kApi, "", "multipart/form-data; boundary=x").status, 400);
    EXPECT_EQ(post("/" + std::string(5000, 'a'), "").status, 404);
}

TEST_F(Refusals, NoRequestReadsAFileThatIsNotOnOffer) {
    for (const std::string& path :
         std::vector<std::string>{"../data.db", "%2e%2e/data.db", "hd/../../../state/server.db", "list.csv",
                                  "hd/", "", "hd/share.png", folder.file("state/server.db")}) {
        EXPECT_EQ(post("/vexhold_api/dlnew/" + path, "").status, 404) << path;
        const Reply stored = post("/vexhold_migration_download.php", "filename=" + path);
        EXPECT_EQ(stored.status, 404) << path;
        EXPECT_EQ(stored.body, "");
    }
}

}  // namespace
}  // namespace vexhold::server
