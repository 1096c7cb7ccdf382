/*
 * Checks the calls between the game and its host in both directions. The game asks through
 * InterfaceJNI; the answers come back through the callbacks or the purchase delegate, some of them
 * only when the director takes its next step. The fixture runs the real desktop host on a
 * temporary save and notes in heard what would have gone to the browser or the clipboard. Where
 * the bare request matters, a FakeHost takes over and records it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include "core/Common.h"
#include "core/HostCallbacks.h"
#include "core/InappPurchaseDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "desktop/DesktopHost.h"
#include "desktop/FolderLock.h"
#include "engine/Director.h"
#include "engine/system/Audio.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/PropertyList.h"
#include "support/FakeHost.h"
#include "support/TempFolder.h"

namespace vexhold {
namespace {

using testing::ElementsAre;

/// The game's two-way talk with the desktop's host.
class Host : public testing::Test {
protected:
    // Runs before the members are destroyed, so the host and the save still exist while the
    // director shuts down.
    ~Host() override { engine::director().shutDown(); }

    test::TempSave save;
    std::vector<std::string> heard;
    // Declared after heard, which its two functions write to, so it is also gone before heard is.
    desktop::DesktopHost host{
        false,
        {.openPage = [this](const std::string& url) { heard.push_back("page " + url); },
         .copyText = [this](const std::string& text) { heard.push_back("copy " + text); }}};
};

TEST_F(Host, PacksAndShareAppsAreSentByTheirNames) {
    test::FakeHost recorder;
    InterfaceJNI::buyPoint("g2400");
    InterfaceJNI::buyPoint("g60000");
    // Kinds 2 and 3 have apps of their own; 0 and 4 both come out as twitter. Of the two packs
    // above, g2400 is not passed on at all.
    for (const int kind : {0, 2, 3, 4}) InterfaceJNI::callSNSApp("hi", kind);
    EXPECT_THAT(recorder.calls, ElementsAre("requestPurchasing(vexhold.g60000)", "callSNSApp(hi, twitter, )",
                                            "callSNSApp(hi, facebook, )", "callSNSApp(hi, line, )",
                                            "callSNSApp(hi, twitter, )"));
}

TEST_F(Host, APurchaseGoesToTheDelegateOrElseIsCredited) {
    struct Screen : InappPurchaseDelegate {
        void onSuccess(std::string key) override { events.push_back(key); }
        void onPurchaseComplete() override { events.emplace_back("complete"); }
        std::vector<std::string> events;
    } screen;
    InterfaceJNI::setDelegate(&screen);
    InterfaceJNI::buyPoint("g2000");
    // The purchase is answered during a frame, not within buyPoint().
    engine::director().step(0);
    EXPECT_THAT(screen.events, ElementsAre("g2000", "complete"));
    // With a delegate set, crediting is left to the delegate, and this one only takes notes.
    EXPECT_EQ(pref::point.get(), 0);

    InterfaceJNI::buyPoint("g12000");
    // Cleared after buying but before the frame: what counts is whether a delegate is there when
    // the answer arrives.
    InterfaceJNI::setDelegate(nullptr);
    engine::director().step(0);
    // Drops whatever was not flushed, so the points seen below were really saved.
    engine::preferences::reload();
    EXPECT_TRUE(Common::isValidStateUserInfo());
    EXPECT_EQ(pref::point.get(), 12000);
}

TEST_F(Host, GrantsAddToTheCheckedValueAndNeverOverflow) {
    // The last two fields are the totals expected after the row, not what it adds. "3 tickets"
    // counts as its leading 3, an unknown kind or an amount without a number changes nothing, -200
    // takes 500 down to 300, and a sum too large stops at INT_MAX.
    const struct {
        const char* kind;
        const char* amount;
        int gold, tickets;
    } grants[] = {{"p", "500", 500, 0},  {"r", "3 tickets", 500, 3}, {"x", "9", 500, 3},
                  {"p", "none", 500, 3}, {"p", "-200", 300, 3},      {"p", "99999999999", INT_MAX, 3}};
    for (const auto& grant : grants) {
        callbacks::setPoint(grant.kind, grant.amount);
        EXPECT_EQ(pref::point.get(), grant.gold) << grant.amount;
        EXPECT_EQ(pref::rticket.get(), grant.tickets) << grant.amount;
        pref::point.set(777'777);  // tampering, which the next grant must undo
    }
}

TEST_F(Host, AVideoEarnsTheBonusAndResumesMusicOnlyWithSoundOn) {
    for (const bool sound : {false, true}) {
        pref::isSound.set(sound);
        pref::snspush.set(1);
        engine::audio::pauseMusic();
        // A video without reward leaves snspush at 1, whereas the one shown below raises it to 3.
        // Either way the music comes back only if the sound setting allows it.
        callbacks::setRewardNG();
        EXPECT_EQ(engine::audio::isMusicPaused(), !sound);
        EXPECT_EQ(pref::snspush.get(), 1);

        engine::audio::pauseMusic();
        EXPECT_TRUE(InterfaceJNI::showUnityAd());
        engine::director().step(0);
        EXPECT_EQ(engine::audio::isMusicPaused(), !sound);
        EXPECT_EQ(pref::snspush.get(), 3);
    }
}

TEST_F(Host, TheRewardFileHoldsTheLatestRewardAsText) {
    callbacks::makeRewardInfoFile("first", "p", "1", "2026-01-01 00:00:00");
    // Replaces the first reward instead of joining it. The id contains markup characters, which
    // must come back from the file unchanged.
    callbacks::makeRewardInfoFile("a</string>&b", "r", "3", "2027-01-01 00:00:00");
    const auto list = engine::PropertyList::read(save.file(callbacks::kRewardInfoFile));
    ASSERT_TRUE(list);
    std::vector<std::string> entries;
    for (const auto& item : list->items()) entries.push_back(item.key() + "=" + item.text());
    EXPECT_THAT(entries,
                ElementsAre("appId=a</string>&b", "reward=r", "value=3", "limit=2027-01-01 00:00:00"));
}

TEST_F(Host, OnlyWebPagesReachTheBrowser) {
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://example.com/a?b"}) {
        InterfaceJNI::openPage(url);
    }
    // On the desktop, sharing to this app copies the text and opens no page.
    InterfaceJNI::callSNSApp("魔王", InterfaceJNI::kLine, "picture.png");
    EXPECT_THAT(heard, ElementsAre("page https://example.com/a?b", "copy 魔王"));
}

TEST_F(Host, TheGalleryKeepsEveryPicture) {
    // There is no such file yet, so this one fails. The same file saved twice afterwards must give
    // two pictures in the gallery, the second not replacing the first.
    EXPECT_FALSE(InterfaceJNI::saveScreenShot(save.file("shot.png")));
    engine::files::write(save.file("shot.png"), "pixels");
    EXPECT_TRUE(InterfaceJNI::saveScreenShot(save.file("shot.png")));
    EXPECT_TRUE(InterfaceJNI::saveScreenShot(save.file("shot.png")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(save.file("gallery")), {}), 2);
}

TEST_F(Host, ADataFolderIsOneDeviceForOneGameAtATime) {
    const std::string identifier = InterfaceJNI::getUUID();
    EXPECT_EQ(InterfaceJNI::getUUID(), identifier);
    // Makes another folder the current one, and the identifier goes with the folder.
    const test::TempSave other;
    EXPECT_NE(InterfaceJNI::getUUID(), identifier);

    {
        const desktop::FolderLock first(other.path());
        EXPECT_THROW(desktop::FolderLock{other.path()}, std::runtime_error);
    }
    // The block's end has released the first lock, so the folder can be taken again.
    EXPECT_NO_THROW(desktop::FolderLock{other.path()});
}

}  // namespace
}  // namespace vexhold
