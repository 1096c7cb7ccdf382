#pragma once

#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/system/Audio.h"
#include "support/Journey.h"
#include "support/ScriptedServer.h"

namespace vexhold::test {

/// A journey whose requests all pass a scripted server on their way to the real one.
class Online : public Journey {
protected:
    /// A registered player on an empty scene, with no request noted yet.
    void beginOnline() {
        begin({.serverUrl = wire.url()});
        skipTutorials();
        wire.forgetRequests();
    }

    /// Plays until the synchronisation hands over to the game.
    void untilSynchronised() {
        until("LoadingLayer");
        // The hub stops the music as it leaves, and the synchronisation starts the castle's as it ends.
        until("the end of the synchronisation", [] { return engine::audio::currentMusic() == "1180.mp3"; });
    }

    void synchronise() {
        nav::toHub();
        until("DummyLayer");
        untilSynchronised();
    }

    void untilError(int number) { untilText("錯誤代碼：" + std::to_string(number), 10); }

    /// Runs the synchronisation up to its last step, to look at the save before the castle changes it.
    void synchroniseUpToNotices() {
        wire.fail("13");
        nav::toHub();
        wait(0.1);
        untilError(219);
    }

    void pressOk() { press(kOk); }

    static std::string me() { return std::to_string(pref::uid.get()) + "," + pref::checkkey.get(); }

    static void setGuarded(pref::Int key, int value) {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        key.set(value);
    }

    static void placeMonster(int monsterno, int floor, engine::Point at) {
        const Deed deed;
        DB::regMonsStatus(monsterno, 300, Personality::Prankster, Attribute::Melee, 1);
        DB::setMonsStatus(DB::getMonsListALLData().back().no, floor, MonsStatus::Normal, 300, at.x, at.y, "");
    }

    static void placeTrap(int trapno, int floor, engine::Point at) {
        const Deed deed;
        DB::regTrapList(trapno);
        DB::setTrapStatus(DB::getTrapListData(DB::kEveryFloor).back().no, floor, at.x, at.y);
    }

    ScriptedServer wire{serverUrl()};
};

}  // namespace vexhold::test
