/*
 * Runs a real server for the tests and talks to it over HTTP. The constructor lays out download
 * files and a master database in a temporary folder, then starts the server on it. Tests mostly go
 * through call(), which builds a form body for post() and hands back the reply's body; signUp()
 * and settle() chain such calls into a ready player, checking the replies on the way. The server
 * takes its time from now, so setting that field moves its clock. state() and closeForAnHour()
 * bypass HTTP and open the database in the folder "state".
 */
#include "ServerTest.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>

namespace vexhold::server {
namespace {

// A monster's number is its rarity, or tells why no rival of our world may own it.
constexpr const char* kMasterData = R"sql(
PRAGMA synchronous = OFF;
CREATE TABLE monster (no, rare, hp, isview);
INSERT INTO monster VALUES (1, 1, 10, 1), (2, 2, 20, 1), (3, 3, 30, 2), (4, 4, 40, 1), (5, 5, 50, 2),
                           (99, 5, 200, 0), (130, 4, 40, 4);
CREATE TABLE trap (no, flagitious, isview);
INSERT INTO trap VALUES (1, 7, 1), (2, 60, 1);
CREATE TABLE king (no, flagitious, isview);
INSERT INTO king VALUES (1, 1, 1), (2, 50, 1), (90, 0, 3);
)sql";

Reply replyOf(const httplib::Result& result) {
    return result ? Reply{result->status, result->body} : Reply{};
}

}  // namespace

std::string Player::id() const {
    // Player 1 gives 999,999,999, which is shown as 3b9ac9ff.
    return fmt::format("{:x}", 1'000'000'000 - no);
}

ServerTest::ServerTest() {
    writeDownload("list.csv", "mons.plist,2\nshare.png,3\n");
    writeDownload("hd/mons.plist", "large");
    writeDownload("sd/mons.plist", "small");
    // The length is given because the content holds a zero byte, at which a plain C string would
    // end after four bytes.
    writeDownload("share.png", {"\x89PNG\0\r\n", 7});
    Database(folder.file("resources/data.db"), Database::Access::ReadWrite).script(kMasterData);
    restart();
}

void ServerTest::restart(const std::string& dataFolder) {
    // emplace destroys a running server before it builds the next. Without an argument the new one
    // finds the data of the old; sql() looks into "state" whatever folder is named here.
    server.emplace(Options{.dataDir = folder.file(dataFolder),
                           .resourcesDir = folder.file("resources"),
                           .placeholderKey = kPlaceholder,
                           .clock = [this] { return now.load(); }});
}

void ServerTest::writeDownload(const std::string& path, const std::string& content) {
    const std::filesystem::path file = folder.file("resources/download/" + path);
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

Reply ServerTest::post(const std::string& path, const std::string& body, const std::string& type) {
    return replyOf(httplib::Client(server->url()).Post(path, body, type));
}

Reply ServerTest::get(const std::string& path) {
    return replyOf(httplib::Client(server->url()).Get(path));
}

std::string ServerTest::call(int mode, const std::string& fields) {
    // The fields go out as they are, so a caller must encode them beforehand, as kLayout is.
    return post(kApi, fmt::format("&m={}&p={}&cash=42", mode, fields)).body;
}

std::string ServerTest::call(int mode, const Player& player, const std::string& more) {
    return call(mode, player.proof() + (more.empty() ? "" : ',' + more));
}

Player ServerTest::signUp(const std::string& name) {
    const std::string uuid = "device-of-" + name;
    // A reply "1,7,abc" gives number 7 and key abc; a shorter one makes at() throw.
    const auto reply = split(call(1, uuid + ',' + kPlaceholder), ',');
    const Player player{std::stoi(reply.at(1)), reply.at(2), uuid};
    EXPECT_EQ(call(2, player, name + ",1,1000,0,1,1,10,10,0"), "2," + player.key);
    return player;
}

Player ServerTest::settle(const std::string& name, int level) {
    const Player player = signUp(name);
    if (level < 100) {
        EXPECT_EQ(call(5, player, kLayout), "5");
        EXPECT_EQ(call(9, player, fmt::format("{},2,7", level)), "9");
    } else {
        EXPECT_EQ(call(28, player, fmt::format("2,{}", kLayout)), "28");
        EXPECT_EQ(call(24, player, fmt::format("{},2,7,2,{}", level, name)), "24");
    }
    return player;
}

std::string ServerTest::state() {
    Database db = sql();
    std::string dump;
    for (const Row& table : db.all("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        // A table's name cannot be a bound parameter, hence the concatenation.
        for (const Row& row : db.all("SELECT * FROM " + table.text(0))) {
            dump += fmt::format("{}: {}\n", table.text(0), fmt::join(row.columns, "|"));
        }
    }
    return dump;
}

void ServerTest::closeForAnHour() {
    sql().run("INSERT INTO maintenance VALUES (?, ?)", {localDateTime(now), localDateTime(now + kHour)});
}

}  // namespace vexhold::server
