/*
 * Turns sound numbers into file names and plays them as effects while the player's sound setting
 * is on. General, battle and trap sounds are looked up by position in their tables, whereas a
 * monster's number first leads to a cry number, from which the file name is built. The two music
 * functions go straight to the audio engine.
 */
#include <fmt/core.h>

#include <span>

#include "core/Common.h"
#include "core/Pref.h"
#include "engine/system/Audio.h"

namespace vexhold {

namespace {

// Each table starts at number 1.
constexpr const char* kGeneral[] = {"battle.mp3",   "enemydel.mp3",    "curtain-open1.mp3", "cursor7.mp3",
                                    "cutin.mp3",    "door__knock.mp3", "ban1.mp3",          "cancel2.mp3",
                                    "keyopen.mp3",  "pon.mp3",         "tympani-roll1.mp3", "pageturn1.mp3",
                                    "Regi01-1.mp3", "kingdead.mp3",    "lvup.mp3",          "revival.mp3",
                                    "button23.mp3", "ng.mp3",          "damage2.mp3",       "heart1.mp3",
                                    "photo.mp3",    "motelvup.mp3"};

// The position is the sound's number, so repeated files have to stay: "denpa10.mp3" is both 4 and
// 6, and dropping one would shift each later sound.
constexpr const char* kBattle[] = {"fire.mp3",
                                   "wind.mp3",
                                   "magic-electron4.mp3",
                                   "denpa10.mp3",
                                   "magic-status-cure2.mp3",
                                   "denpa10.mp3",
                                   "poison.mp3",
                                   "dart1.mp3",
                                   "dart1.mp3",
                                   "magic16.mp3",
                                   "trap9.mp3",
                                   "magic-cure5.mp3",
                                   "bind.mp3",
                                   "yell.mp3",
                                   "tempt.mp3",
                                   "highspeed-movement1.mp3",
                                   "shot-struck1.mp3",
                                   "wind_monster3.mp3",
                                   "jinari.mp3",
                                   "swing1.mp3",
                                   "future_04_pyuun.mp3",
                                   "mons13.mp3",
                                   "stone.mp3",
                                   "shot.mp3"};

// From 2 on, the number in the file name equals the position; only 1 borrows a general sound.
constexpr const char* kTrap[] = {"keyopen.mp3", "trap2.mp3", "trap3.mp3", "trap4.mp3", "trap5.mp3",
                                 "trap6.mp3",   "trap7.mp3", "trap8.mp3", "trap9.mp3"};

/// The cry file of each monster; several share one, and 0 is silent.
constexpr int kCries[] = {
    1,  2,  3,  4,  5,  6,  1,  2,  2,  2,   // 1
    11, 12, 13, 0,  13, 16, 17, 18, 19, 20,  // 11
    21, 22, 23, 24, 38, 1,  38, 6,  5,  19,  // 21
    31, 19, 33, 44, 41, 36, 37, 38, 3,  19,  // 31
    41, 19, 11, 44, 45, 3,  48, 48, 41, 50,  // 41
    48, 52, 18, 50, 55, 3,  19, 12, 45, 55,  // 51
    45, 11, 22, 17, 38, 17, 45, 33, 16, 41,  // 61
    71, 4,  19, 37, 33, 50, 22, 78, 36, 80,  // 71
    81, 82, 50, 4,  0,  31, 2,  33, 18, 12,  // 81
    24, 44, 33, 31, 41, 99, 55, 99, 99, 0,   // 91
    0,  0,  50, 48, 21, 33, 18, 0,  0,  18,  // 101
    41, 5,  0,  0,  0,  0,  0,  0,  0,  3,   // 111
    44, 4,  0,  0,  0,  0,  0,  0,  0,  31,  // 121
    11, 6,  0,  0,  0,  0,  0,  0,  0,  31,  // 131
    21, 19,                                  // 141
};

// The effects of this file all end here, and the setting is read at each play, so switching it
// takes effect with the next sound.
void play(std::string_view file) {
    if (pref::isSound.get()) engine::audio::playEffect(file);
}

// Numbers count from 1 and the array from 0, hence the subtraction. A number outside the table
// plays nothing: of the 24 battle sounds, 24 gives "shot.mp3", while 0 and 25 are silent.
void play(std::span<const char* const> files, int number) {
    if (number >= 1 && number <= std::ssize(files)) play(files[number - 1]);
}

}  // namespace

// The enum's code is the 1-based position in the table, so a new sound needs its file at the
// matching place.
void Common::soundData(Sound sound) {
    play(kGeneral, code(sound));
}

void Common::battleSoundData(BattleSound sound) {
    play(kBattle, code(sound));
}

void Common::trapSoundData(TrapSound sound) {
    play(kTrap, code(sound));
}

void Common::monsSoundData(int monsterno) {
    // This has to come before the lookup, which would otherwise read outside the 142 entries.
    if (monsterno < 1 || monsterno > std::ssize(kCries)) return;
    // Monster 7 has cry 1 and plays "mons1.mp3"; monster 14 has cry 0, which ends here without a
    // sound.
    if (const int cry = kCries[monsterno - 1]) play(fmt::format("mons{}.mp3", cry));
}

// The sound setting is not consulted, as it governs only the effects.
void Common::soundBGMpause() {
    engine::audio::pauseMusic();
}

void Common::soundBGMresume() {
    engine::audio::resumeMusic();
}

}  // namespace vexhold
