/*
 * Drives the game for the tests that mistreat it: installs a save, launches, finds the way to the
 * castle, fights, and examines what the closed game has left on disk. Everything hangs on the data
 * folder, which outlasts each launch and holds the server's state too. Files may be copied or
 * examined only after stop. The moves look at the screen as it is and press what they find, so
 * they can start from almost any state.
 */
#include "shake/Shaken.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/AppDelegate.h"
#include "core/Common.h"
#include "core/DBFiles.h"
#include "core/Pref.h"
#include "drive/Monkey.h"
#include "drive/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/InputBox.h"
#include "raids/BattleDummyLayer.h"
#include "raids/BattleWorldDummyLayer.h"
#include "server/Server.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr char kSeedVariable[] = "VEXHOLD_SHAKE_SEED";
constexpr int kWorldAbroad = 3;

// The target is removed first, or files that the source lacks would survive in it. The source must
// exist, as the target is already gone when the copy fails.
void replaceFolder(const std::string& target, const std::string& source) {
    fs::remove_all(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

}  // namespace

bool Shaken::isLongForm() {
    // Only whether the variable is set counts here; its value matters to seed.
    return std::getenv(kSeedVariable) != nullptr;
}

unsigned Shaken::seed() {
    // With the test's name in it, so that the tests of one run do not all throw the same numbers.
    std::string text = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Without the variable the name alone decides, so each run repeats the same numbers.
    // Parameters are part of the name, and each gets numbers of its own.
    if (isLongForm()) text += std::getenv(kSeedVariable);
    std::seed_seq sequence(text.begin(), text.end());
    return std::mt19937(sequence)();
}

void Shaken::tally(std::string_view what, long long amount) {
    // The line break in front puts the tally on a line of its own even after unfinished output,
    // and the flush keeps it if the process is killed later.
    fmt::print("\ntally\t{}\t{}\n", what, amount);
    std::fflush(stdout);
}

void Shaken::install(Progress progress) {
    install(progress, [] {});
}

void Shaken::install(Progress progress, const std::function<void()>& deed) {
    // The server lives until this method returns, so it is still there while stop closes the game.
    const auto server = desktop::startServer(folderOfServer());
    begin({.shortScreen = shortScreen, .serverUrl = server->url()});
    prepareSave(progress);
    deed();
    stop();
}

void Shaken::powerOn(const std::string& serverUrl) {
    start({.dataDir = dataFolder(), .serverUrl = serverUrl, .shortScreen = shortScreen},
          std::make_unique<AppDelegate>());
}

void Shaken::startUp(const std::string& serverUrl) {
    powerOn(serverUrl);
    press(ui::kSkip);
    until("StartMenu");
    press("button_start.png");
}

bool Shaken::tryPress(std::string_view picture) {
    // Looking first makes a missing picture an answer for the caller instead of a press that
    // cannot be done.
    const bool isThere = drive::stage::findPicture(picture) != nullptr;
    if (isThere) press(std::string(picture));
    return isThere;
}

void Shaken::headForCastle() {
    if (screen() == "StartRegLayer" && showsText("玩家名稱")) {
        tap(windowCentre() + Point{0, 60});
        // The tap is meant to focus the name's box; if none has the focus, no name is entered and
        // the moves below are still tried.
        if (InputBox* box = director().focusedInput()) box->setText("魔王");
        tryPress(ui::kSet.normal);
    }
    if (tryPress("button_start.png")) return;
    for (const ui::Face& button : {ui::kSkip, ui::kOk, ui::kYes}) {
        if (tryPress(button.normal)) return;
    }
    // The charm story shows the castle's button but does not heed it, and has choices to make.
    if (screen().starts_with("Mote")) return drive::playMonkey(*this, dice(), 1);
    if (tryPress("menu_button1_2.png") || tryPress("menu_button1_1.png")) return;
    // The opening story goes on at a tap.
    tap(windowCentre());
}

void Shaken::playToCastle() {
    constexpr int kMostMoves = 400;
    for (int move = 0; screen() != "MainGameLayer"; ++move) {
        // A wait of length 0 fails at once, with the same report as any screen that does not come.
        if (move == kMostMoves) until("MainGameLayer", 0);
        headForCastle();
    }
}

void Shaken::draw() {
    // The picture lies beside the data folder, not in it, so keepCopy does not take it along, and
    // each one replaces the last.
    director().saveScreenshot(dataFolder() + ".png", 0.25f);
    checkResources();
}

void Shaken::seekOpponent(bool abroad) {
    open(abroad ? Scene::of<BattleWorldDummyLayer>(kWorldAbroad)
                : BattleDummyLayer::scene(OpponentLoader::kAnybody));
}

void Shaken::fight(int soldiers) {
    tryPress(ui::kOk.normal);
    for (int i = 0; i < soldiers; ++i) {
        // The list is read anew for each soldier, since a press can change what is at hand.
        // Thumbnails out of reach are dropped, and when none is left fewer soldiers go in than
        // asked for.
        std::vector<std::string> thumbnails = pictures();
        std::erase_if(thumbnails, [](const auto& name) {
            return !name.starts_with("thumbnail_enemy") || !drive::stage::findPicture(name);
        });
        if (!thumbnails.empty()) tryPress(thumbnails[below(thumbnails.size())]);
    }
    tap({270, 205});
    tryPress(ui::kYes.normal);
}

void Shaken::keepCopy() {
    replaceFolder(dataFolder("copy"), dataFolder());
}

void Shaken::restoreCopy() {
    // Needs an earlier keepCopy. The copy stays, so one state can be restored many times.
    replaceFolder(dataFolder(), dataFolder("copy"));
}

void Shaken::expectSoundSave() {
    // The integrity copies are read with the host's help.
    const desktop::DesktopHost host(shortScreen, {});
    files::setWritableDirectory(dataFolder());
    for (const char* database : {db_file_name, "server/server.db"}) {
        // A database that this save has not created yet is no failure.
        if (!files::exists(files::writablePath(database))) continue;
        EXPECT_THAT(sql::Connection(database).all<std::string>("PRAGMA integrity_check"),
                    testing::ElementsAre("ok"))
            << database;
    }
    // The integrity copies are compared only once the save has a player, whose uid is not 0.
    if (pref::uid.get() != 0) {
        EXPECT_TRUE(Common::isValidStateUserInfo());
        EXPECT_TRUE(Common::isValidStateBattleInfo());
        EXPECT_TRUE(Common::isValidStateParam());
    }
    // A copy set aside is a player's save that the game has given up.
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with(std::string(preferences::kFileName) + ".damaged") ||
                     name.starts_with(std::string(db_file_name) + ".damaged"))
            << entry.path();
    }
}

Ledger Shaken::ledgerOfNextStart() {
    powerOn();
    playToCastle();
    stop();
    // Also points the file system and preferences at this data folder, which Ledger::read relies
    // on.
    expectSoundSave();
    return Ledger::read();
}

int Shaken::runForked(const std::function<void()>& victim) {
    // Buffered output would otherwise be inherited by the child and printed twice if the victim
    // flushes.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child != 0) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }
    try {
        victim();
    } catch (const std::exception& error) {
        fmt::print(stderr, "the victim failed: {}\n", error.what());
        _exit(EXIT_FAILURE);
    }
    // _exit skips the destructors and exit handlers copied from the parent, and keeps the child
    // from running on into the remaining tests.
    _exit(EXIT_SUCCESS);
}

}  // namespace vexhold::test
