/*
 * Checks that the audio engine carries on when a sound is absent or damaged, or when there is no
 * device at all. SDL reads its driver's name from the environment, so each test sets that before
 * opening the device.
 */
#include "engine/system/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "desktop/RunningGame.h"
#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "support/TempFolder.h"

namespace {

namespace audio = engine::audio;

TEST(Audio, PlaysOnPastMissingAndDamagedSounds) {
    const vexhold::test::TempSave save;
    engine::resources::setRoot(vexhold::desktop::resourceFolder());
    engine::files::write(save.file("damaged.mp3"), "not a sound");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio::openDevice());

    // Each name is played both as effect and as music, yet a bad one is listed as missing only
    // once.
    for (const char* name : {"cursor7.mp3", "absent.mp3", "damaged.mp3"}) {
        audio::playEffect(name);
        audio::playMusic(name);
    }
    EXPECT_THAT(engine::resources::missing(), testing::ElementsAre("absent.mp3", "damaged.mp3"));
    audio::shutDown();
}

TEST(Audio, KeepsItsStateWithoutADevice) {
    engine::resources::setRoot(vexhold::desktop::resourceFolder());
    setenv("SDL_AUDIODRIVER", "none such", 1);
    ASSERT_FALSE(audio::openDevice());

    // Pausing and the current title are tracked without any sound being played.
    audio::playMusic("1180.mp3");
    audio::pauseMusic();
    EXPECT_TRUE(audio::isMusicPaused());
    audio::playMusic("1568.mp3");
    EXPECT_FALSE(audio::isMusicPaused());
    EXPECT_EQ(audio::currentMusic(), "1568.mp3");
}

}  // namespace
