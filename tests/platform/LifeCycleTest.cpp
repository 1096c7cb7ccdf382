/*
 * Launches the app and sends it to the background and back, checking the layout it chooses, the
 * screen it returns to and whether the music plays.
 */
#include "core/AppDelegate.h"
#include "core/Common.h"
#include "core/Pref.h"
#include "engine/render/Pictures.h"
#include "engine/system/Audio.h"
#include "support/FakeHost.h"
#include "support/Journey.h"

namespace vexhold {
namespace {

class LifeCycle : public test::Journey {};

TEST_F(LifeCycle, TheOsVersionChoosesTheLayout) {
    launch();
    EXPECT_EQ(screen(), "IntroLayer");
    test::FakeHost host;
    // The version is compared as a number: "10" counts as newer than "2.3.7", though it sorts
    // before it as text. An empty version gets the tall layout, "L" the short one.
    for (const auto& [version, tall] :
         {std::pair{"", true}, {"2.3.7", false}, {"3", true}, {"L", false}, {"10", true}}) {
        host.answers["getOSVersion"] = std::string(version);
        EXPECT_TRUE(AppDelegate().onLaunch());
        EXPECT_EQ(engine::windowSize(), engine::Size(320, tall ? 568 : 480)) << version;
        EXPECT_EQ(engine::pictures::contentScale(), tall ? 2 : 1) << version;
    }
}

TEST_F(LifeCycle, AnHourFromTheLastLoginEitherWayLeadsToTheHub) {
    begin();
    pause();
    skip(86400);
    resume();
    EXPECT_EQ(screen(), "Node") << "a player who has never logged in stays";

    for (const auto& [away, next] :
         {std::pair{3599, "Node"}, {3600, "DummyLayer"}, {-3599, "Node"}, {-3600, "DummyLayer"}}) {
        open<engine::Node>();
        // Set anew in each round, so the time away is measured from now. One second short of an
        // hour stays, in either direction.
        pref::login_time.set(Common::nowDateStr());
        pause();
        skip(away);
        resume();
        EXPECT_EQ(screen(), next) << away;
    }
}

TEST_F(LifeCycle, MusicReturnsUnlessARegisteredPlayerHasTurnedItOff) {
    begin();
    // A user id of 0 is a player not yet registered, for whom the sound setting is ignored.
    for (const auto& [uid, sound, plays] : {std::tuple{7, true, true}, {7, false, false}, {0, false, true}}) {
        pref::uid.set(uid);
        pref::isSound.set(sound);
        pause();
        EXPECT_TRUE(engine::audio::isMusicPaused());
        resume();
        EXPECT_EQ(engine::audio::isMusicPaused(), !plays);
    }
}

}  // namespace
}  // namespace vexhold
