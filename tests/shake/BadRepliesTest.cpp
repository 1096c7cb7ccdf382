/*
 * Spoils one server reply at a time and checks that the save survives it. An Errand pairs a
 * function that prepares a save with one that starts some business, and lists the steps whose
 * replies are tampered with. The test prepares once, then calls spoil() for each step and chosen
 * mangling, starting from the kept copy each time. There the game talks to the server through
 * wire, a ScriptedServer, until the tampering has happened; afterwards it is launched again
 * directly against the server. Silence reuses all this with a reply that never comes.
 */
#include <fmt/core.h>

#include <filesystem>

#include "core/ui/Sheets.h"
#include "engine/system/Clock.h"
#include "server/Server.h"
#include "shake/Mangling.h"
#include "shake/Shaken.h"
#include "startup/Downloads.h"
#include "startup/Player.h"
#include "support/Moving.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;

// Errand holds pointers to members of this class, and the class in turn takes Errand as its
// parameter, so one of them has to be declared ahead.
class BadReplies;

/// Some business with the server, and the steps of it whose replies are to be spoilt.
struct Errand {
    const char* name;
    std::vector<std::string> steps;
    // Runs once per test, before the copy is kept, so whatever it leaves in the data folder is the
    // start of each spoilt round.
    void (BadReplies::*prepare)();
    /// Gets the business going without relying on a reply to those steps.
    void (BadReplies::*setOff)();
    /// How many replies to the step pass unspoilt first.
    int skipped = 0;
};

/// One reply is spoilt. The game must survive what follows, and once the server is well again, a new launch
/// must take the same player to the castle.
class BadReplies : public Shaken, public testing::WithParamInterface<Errand> {
public:
    void middleSave() {
        install(Progress::Middle, [] { pref::login_time.set(Common::nowDateStr(-1)); });
    }
    void completeSave() { install(Progress::Complete); }
    void emptyCastle() { install(Progress::Early, DB::setMonsFloorReset); }
    void emptyCastleAtTheTop() {
        install(Progress::Complete, [] {
            DB::setMonsFloorReset();
            DB::setTrapFloorReset();
        });
    }
    void lostFiles() {
        install(Progress::Middle);
        for (const char* name : {"enemy2.plist", "enemy2.png"}) fs::remove(dataFolder() + '/' + name);
    }
    void nobodyYet() {
        powerOn();
        while (screen() != "StartRegLayer") headForCastle();
        stop();
    }
    void unknownDevice() {
        install(Progress::Middle, [] {
            pref::user_uuid.set("");
            DB::regInfoData(7, "point", 10, "gift", "unread");
        });
    }
    // Plays two devices in one data folder. The first submits its save and leaves its player's id
    // in oldId; then its folder is moved aside and only the server's part is carried into a new
    // one, so that the second device, with an early save, meets a server that knows of the
    // submission.
    void submittedSave() {
        install(Progress::Middle, [this] {
            submit();
            oldId = playerId();
        });
        fs::rename(dataFolder(), dataFolder("old"));
        fs::create_directory(dataFolder());
        fs::rename(dataFolder("old") + "/server", folderOfServer());
        install(Progress::Early);
    }

    void synchronise() {
        // What a server has to tell only now and then.
        wire->answer("11", "11,1120,Rival,2026-03-10 09:00:00,-40,-5,1,3");
        if (pref::flagitious.get() > 99) wire->answer("11", "11,999,");
        wire->answer("26", "26,1240,Stranger,2026-03-10 10:00:00,60,8,0,4,3,2");
        wire->answer("13", "13,7,point,500,A gift,For you,0");
        wire->answer("getlist.php", R"([{"packagename": "org.example.a", "appId": "1"}, {"appId": "2"}])");
        nav::toHub();
    }
    void claimEventReward() {
        wire->answer("19", "19,4,2026-03-01 00:00:00,2026-03-09 00:00:00");
        wire->answer("21", "21,12,3");
        nav::toRouter(Route::Attack);
    }
    void seekAtHome() { seek(false); }
    void seekAbroad() { seek(true); }
    void battleAtHome() { battle(false); }
    void battleAbroad() { battle(true); }
    void battleInAnEvent() {
        // Set in the running game and not in the preparation, so the next restoreCopy() takes the
        // event away again.
        pref::eventno.set(4);
        pref::eventStartDate.set(Common::nowDateStr(-1));
        pref::eventEndDate.set(Common::nowDateStr(1));
        battle(false);
    }
    void rename() { openSettings({"titlebar04_1.png", "button07_1.png"}); }
    void readNotice() {
        openSettings({"titlebar03_1.png"});
        pressText("unread");
        press(ui::kOk);
    }
    void openMigration() { openSettings({"titlebar25_1.png"}); }
    void submit() {
        openSettings({"titlebar25_1.png", "titlebar26_1.png"});
        moving::submit(*this);
    }
    // Relies on submittedSave() as the preparation, since nothing else fills oldId.
    void fetch() {
        openSettings({"titlebar25_1.png", "titlebar25_1.png"});
        moving::fetch(*this, oldId);
    }

protected:
    BadReplies() { shortScreen = !isLongForm() || below(2) == 0; }
    // A failed assertion leaves spoil() with the game still running. It is closed here while wire
    // still exists, because members are destroyed only after this body.
    ~BadReplies() override { stop(); }

    void prepare() {
        (this->*GetParam().prepare)();
        keepCopy();
    }

    void spoil(const std::string& step, const ScriptedServer::Tampering& tampering) {
        restoreCopy();
        const auto server = desktop::startServer(folderOfServer());
        wire.emplace(server->url());
        powerOn(wire->url());
        const std::string player = playerId();
        // False when the errand starts before registration. There is no earlier identity to
        // compare with then, and the check of the id after the relaunch is left out.
        const bool registered = pref::uid.get() != 0;
        const auto monsters = DB::getMonsListALLData().size();
        // Errands set off by synchronise() go through that loading themselves, so nothing is
        // loaded ahead for them.
        if (GetParam().setOff != &BadReplies::synchronise) {
            // Screens past the synchronisation count on the sheets that it loads.
            sheets::load({"trap1", "strap1", "enemy1", "senemy1"});
            downloads::loadSheets();
        }

        // Armed after the launch and before the business starts, so replies to the launch itself
        // are neither spoilt nor counted as skipped. With skipped at 1, as in FetchedDatabase, the
        // first reply to the step passes and the second is spoilt.
        wire->tamperOnce(step, tampering, GetParam().skipped);
        (this->*GetParam().setOff)();
        // Drives the game until the step has been asked for. In a battle it only waits, so that
        // the fight goes on instead of being left for the castle. The limit turns a step that is
        // never requested into a failure instead of an endless loop.
        for (int move = 0; !wire->hasTampered(); ++move) {
            ASSERT_LT(move, 2000) << "the game never asked; it asked for " << wire->steps();
            screen() == "BattleLayer" ? wait(1) : headForCastle();
        }
        liveWithIt();
        // The game is closed before wire goes, as it was launched with the address of wire. The
        // server behind it keeps running for the relaunch below.
        stop();
        wire.reset();

        expectSoundSave();
        // Long enough for the game to ask for its key again.
        engine::clock::advance(600);
        powerOn(server->url());
        // A device without an identity has only the server's word for it, and nothing can tell a garbled one
        // from that of a phone to which the save has moved.
        if (GetParam().setOff == &BadReplies::openMigration) pref::user_uuid.set("");
        // Holding the submitted player's id means that the spoilt fetch got far enough to change
        // the identity, so the move has to be completed before play can go on.
        if (!oldId.empty() && playerId() == oldId) fetchAgain();
        playToCastle();
        draw();
        if (registered) {
            EXPECT_THAT(playerId(), testing::AnyOf(player, oldId));
        }
        // Gifts or a fetched save may add monsters, but none that were there at the launch may be
        // lost.
        EXPECT_GE(DB::getMonsListALLData().size(), monsters);
        stop();
    }

private:
    void seek(bool abroad) {
        sheets::loadForRaids();
        seekOpponent(abroad);
    }

    void battle(bool abroad) {
        seek(abroad);
        until("BattleLayer");
        fight(1);
    }

    void openSettings(std::initializer_list<const char*> presses) {
        nav::toSettings();
        until("OtherLayer");
        // Each press acts on the screen that the one before it led to, which is why fetch() can
        // name the same picture twice.
        for (const char* picture : presses) press(picture);
    }

    /// A move that the server has not confirmed is finished by asking for it again.
    void fetchAgain() {
        press(ui::kSkip);
        until("StartMenu");
        press("button15_1.png");
        moving::fetch(*this, oldId);
        if (!tryPress(ui::kOk.normal)) press(ui::kClose);
    }

    /// Looks at what the reply has brought, and plays with it.
    void liveWithIt() {
        wait(3);
        draw();
        if (screen() == "BattleLayer") {
            fight(3);
            wait(15);
        }
        if (screen() == "AttackLayer") tryPress("titlebar28_2.png");
        draw();
        // Four moves at most, and arriving is not required, since a spoilt reply may hold the game
        // up. Only the relaunch in spoil() has to reach the castle.
        for (int move = 0; move < 4 && screen() != "MainGameLayer"; ++move) headForCastle();
    }

    // Filled only between the launch and the closing of the game in spoil(). The functions that
    // set an errand off may use it because they run within that span.
    std::optional<ScriptedServer> wire;
    std::string oldId;
};

TEST_P(BadReplies, LeaveTheSaveUsable) {
    prepare();
    for (const std::string& step : GetParam().steps) {
        // Without a checksum a frame list with other numbers in its names is as good as any.
        if (step.ends_with(".plist")) allowMissingResources();
        // The long form goes through all manglings; otherwise one is drawn at random for each
        // step, so an errand with four steps takes four rounds.
        for (const Mangling& mangling :
             isLongForm() ? manglings() : manglings().subspan(below(manglings().size()), 1)) {
            SCOPED_TRACE(step + ", " + mangling.name);
            fmt::print("spoiling: {}, {}\n", step, mangling.name);
            // The seed is drawn once and the generator is built anew in each call, so the same
            // reply is always spoilt in the same way and the test's own dice are left alone.
            const auto tampering = [&mangling, seed = dice()](const std::string& reply) {
                std::mt19937 ownDice(seed);
                return mangling.spoil(reply, ownDice);
            };
            // An exception is recorded as a failure and the loop goes on; the next round restores
            // the copy first.
            EXPECT_NO_THROW(spoil(step, tampering));
            tally("replies spoilt");
        }
    }
}

class Silence : public BadReplies {};

TEST_P(Silence, EndsInATimeOut) {
    if (!isLongForm()) GTEST_SKIP() << "takes as long as the game's patience; scripts/shake runs it";
    prepare();
    // Returning no text stands for a reply that never comes. Only the errand's first step is
    // tried, for Fetch migration_fetch.php.
    spoil(GetParam().steps.front(), [](const std::string&) { return std::nullopt; });
    tally("real time-outs");
}

using B = BadReplies;

const Errand kErrands[] = {
    {"Login", {"6", "3", "17", "16"}, &B::middleSave, &B::synchronise},
    {"AdsAndClock", {"15", "18", "ntimer.php"}, &B::middleSave, &B::synchronise},
    {"Defence", {"11", "5", "9"}, &B::middleSave, &B::synchronise},
    {"News", {"getlist.php", "13", "14"}, &B::middleSave, &B::synchronise},
    {"DefenceAbroad", {"26", "28", "24"}, &B::completeSave, &B::synchronise},
    {"Withdrawal", {"12"}, &B::emptyCastle, &B::synchronise},
    {"WithdrawalAbroad", {"27"}, &B::emptyCastleAtTheTop, &B::synchronise},
    {"Downloads", {"enemy2.png", "enemy2.plist"}, &B::lostFiles, &B::synchronise},
    {"Registration", {"1", "2"}, &B::nobodyYet, &B::synchronise},
    {"AttackMenu", {"29", "19", "21", "20"}, &B::completeSave, &B::claimEventReward},
    {"Opponent", {"7", "8"}, &B::middleSave, &B::seekAtHome},
    {"OpponentAbroad", {"22", "23"}, &B::completeSave, &B::seekAbroad},
    {"Report", {"10"}, &B::middleSave, &B::battleAtHome},
    {"ReportAbroad", {"25"}, &B::completeSave, &B::battleAbroad},
    {"EventReport", {"21", "20"}, &B::middleSave, &B::battleInAnEvent},
    {"Rename", {"4"}, &B::middleSave, &B::rename},
    {"Notice", {"14"}, &B::unknownDevice, &B::readNotice},
    {"DeviceIdentity", {"17"}, &B::unknownDevice, &B::openMigration},
    {"Submission",
     {"vexhold_migration_upload.php", "migration_check_state_reg.php", "migration_submit.php",
      "migration_regist_file.php"},
     &B::middleSave,
     &B::submit},
    {"Fetch",
     {"migration_fetch.php", "vexhold_migration_download.php", "migration_fetch_complete.php"},
     &B::submittedSave,
     &B::fetch},
    {"FetchedDatabase", {"vexhold_migration_download.php"}, &B::submittedSave, &B::fetch, 1},
};

// Keeps the order of kErrands, not that of the names. A name that matches no errand is dropped
// without notice, so renaming an errand means changing the list given here too.
std::vector<Errand> named(std::initializer_list<std::string_view> names) {
    std::vector<Errand> found;
    std::ranges::copy_if(kErrands, std::back_inserter(found),
                         [&](const Errand& errand) { return std::ranges::count(names, errand.name) > 0; });
    return found;
}

INSTANTIATE_TEST_SUITE_P(Shake, BadReplies, testing::ValuesIn(kErrands), kByName);
// One for each time limit that the game sets.
INSTANTIATE_TEST_SUITE_P(Shake, Silence,
                         testing::ValuesIn(named({"Login", "Downloads", "Submission", "Fetch"})), kByName);

}  // namespace
}  // namespace vexhold::test
