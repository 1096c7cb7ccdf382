#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Codes.h"
#include "core/Sound.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}

namespace vexhold {

/// The small services that every screen uses: sounds, date-time strings, text handling, what the server is
/// told about the player, and the integrity copies. It has no state.
///
/// A date-time string reads "2024-03-09 17:05:00", in local time unless said otherwise.
class Common {
public:
    // Effects play only while sound is on. A number without a sound plays nothing.

    static void soundData(Sound sound);
    static void battleSoundData(BattleSound sound);
    static void trapSoundData(TrapSound sound);
    /// A monster kind's cry.
    static void monsSoundData(int monsterno);
    /// These two act whether or not sound is on: that is for the caller to decide.
    static void soundBGMpause();
    static void soundBGMresume();

    /// Now plus the offsets, counted on the wall clock.
    static std::string nowDateStr(float days = 0, float hours = 0, float minutes = 0, float seconds = 0);
    static std::string nowGmtDateStr();
    /// Seconds since that time, negative while it lies ahead. 0 for a text that is empty or no date-time.
    static double pastTimeCheck(const std::string& text);
    /// Seconds since that GMT time. A text that is no date-time counts as long ago.
    static double pastGmtTimeCheck(const std::string& text);
    /// Whether that time is still to come, as the end of a running timed effect is.
    static bool isAhead(const std::string& text) { return pastTimeCheck(text) < 0; }

    /// Escapes every byte but letters, digits, "-", "." and "_".
    static std::string urlencode(std::string_view text);
    /// Counts characters, leaving out a leading byte-order mark.
    static int strlen_utf8(std::string_view text);
    static void strReplace(std::string& text, std::string_view from, std::string_view to);
    /// Keeps empty fields, except one at the very end: "a,,b," gives "a", "" and "b".
    static std::vector<std::string> split(std::string_view text, char delimiter);
    /// The number at the start of the text, or 0. One too big gives the nearest value that fits.
    static int toInteger(const std::string& text);
    static double toDouble(const std::string& text);
    /// Whether the text holds nothing but ASCII letters and digits.
    static bool isStringAlnum(std::string_view text);

    static std::string getPlatformStr() { return "Android"; }
    static constexpr int getWorldno() { return 2; }

    static std::string monsPersonalityStr(Personality personality);
    static std::string monsPersonalityDetail(Personality personality);
    static std::string monsSpeedStr(int speed);

    /// Saves what the screen shows as a PNG in the writable folder and returns the file's path.
    static std::string saveScreenShot(const std::string& name);

    /// The game API's endpoint. Other addresses are in `Settings`.
    static std::string serverUrl();
    /// The folder of downloadable files, with its closing slash.
    static std::string downloadUrl();
    /// The player's eleven main values, joined by commas and not yet encoded.
    static std::string userDataString();
    /// The same with the placeholder in place of the check key.
    static std::string userDataStringFirst();
    /// The animated popup shown during a request, for the caller to place.
    static engine::Ref<engine::Sprite> loadingPopStart();

    // The integrity copies. To change a protected value use `GuardedWrite`, which calls these.

    /// Seal a copy from the live values and flush.
    static void changeStateUserInfo();
    static void changeStateBattleInfo();
    static void changeStateParam();
    /// Put back every value that differs from its copy; true when none did. An empty copy is sealed and
    /// valid. A damaged one is sealed afresh from the live values and not valid.
    static bool isValidStateUserInfo();
    static bool isValidStateBattleInfo();
    static bool isValidStateParam();
    /// True when the two agree; otherwise stores `copy` under `key` and flushes.
    static bool cheatCheckAndRecover(int live, int copy, const char* key);
    static bool cheatCheckAndRecoverBool(bool live, bool copy, const char* key);
    static bool cheatCheckAndRecoverString(const std::string& live, const std::string& copy, const char* key);
    static bool cheatCheckAndRecoverDouble(double live, double copy, const char* key);
    /// Scrambles with a repeating key; doing it twice gives the text back.
    static std::string xorEncode(std::string text, std::string_view key);
};

}  // namespace vexhold
