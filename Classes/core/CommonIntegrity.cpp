/*
 * Guards three groups of preferences with a sealed copy each, and puts back values that differ
 * from it. seal() joins a marker and the live values, scrambles the record and stores it as
 * Base64; check() undoes those steps, tests the record with isSound() and restores field by field.
 * The Copy tables hold what differs between the groups. After an intended change the group has to
 * be sealed again, or the next check outside an open GuardedWrite reverts it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <variant>

#include "core/Common.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/system/Preferences.h"

namespace vexhold {

namespace {

using Field = std::variant<pref::Int, pref::Bool, pref::Text>;

/// A copy's record is its marker and its fields' values, joined by commas. Saved games and migrations
/// depend on the order.
struct Copy {
    Guard guard;
    // Serves only the trace lines.
    const char* name;
    pref::Text stored;
    int marker;
    // A pointer to member lets the table be constexpr, while the key itself is read from the
    // shared Settings at each use.
    std::string Settings::*scrambleKey;
    std::span<const Field> fields;
};

// A field's position here is its position in the record, after the marker at 0: uid is value 1 and
// motelevel value 11. With a field added, older records are too short, so isSound() turns them
// down and check() seals the group anew.
constexpr Field kUserInfoFields[] = {pref::uid,     pref::point,    pref::flagitious, pref::kingno,
                                     pref::exp,     pref::maxfloor, pref::monsbox,    pref::trapbox,
                                     pref::rticket, pref::motenum,  pref::motelevel};
constexpr Field kBattleInfoFields[] = {pref::battlepoint, pref::battleexp, pref::stockpoint, pref::stockexp,
                                       pref::battlehold};
constexpr Field kParamFields[] = {pref::gossiptime,  pref::delcnt,     pref::losecnt,  pref::mons99,
                                  pref::battlelogin, pref::isMax,      pref::deadtime, pref::isMode,
                                  pref::motestart,   pref::gossiptime2};

constexpr Copy kUserInfo{Guard::UserInfo,        "UserInfo",     pref::randomA, 9,
                         &Settings::userInfoKey, kUserInfoFields};
constexpr Copy kBattleInfo{Guard::BattleInfo,        "BattleInfo",     pref::randomB, 2,
                           &Settings::battleInfoKey, kBattleInfoFields};
constexpr Copy kParam{Guard::Param, "Param", pref::randomC, 4, &Settings::paramKey, kParamFields};

std::string recordText(pref::Text key) {
    return key.get();
}

// A bool becomes "1" or "0", which suits both the number test in isSound() and the restore() for
// pref::Bool.
template <class Number>
std::string recordText(pref::Key<Number> key) {
    return std::to_string(key.get());
}

bool restore(pref::Int key, const std::string& text) {
    return Common::cheatCheckAndRecover(key.get(), Common::toInteger(text), key.name);
}

bool restore(pref::Bool key, const std::string& text) {
    return Common::cheatCheckAndRecoverBool(key.get(), Common::toInteger(text) != 0, key.name);
}

bool restore(pref::Text key, const std::string& text) {
    return Common::cheatCheckAndRecoverString(key.get(), text, key.name);
}

std::string scramble(const Copy& copy, std::string text) {
    return Common::xorEncode(std::move(text), Settings::shared().*copy.scrambleKey);
}

void seal(const Copy& copy) {
    // For kBattleInfo with the values 10, 5, 0, 0 and 1, the record is "2,10,5,0,0,1".
    std::string record = std::to_string(copy.marker);
    for (const Field& field : copy.fields) {
        record += ',' + std::visit([](auto key) { return recordText(key); }, field);
    }
    fmt::print("changeState{} stream={}\n", copy.name, record);
    // Scrambling can produce any byte, zero included, so Base64 turns the result into plain
    // characters that a text preference can hold.
    const std::string sealed = InterfaceJNI::encodingBase64(scramble(copy, record));
    // Only its length: beside the record, the stored form would give the scramble key away.
    fmt::print("changeState{} {}=({} characters)\n", copy.name, copy.stored.name, sealed.size());
    const Deed deed;
    copy.stored.set(sealed);
}

/// Whether the values are the copy's marker and one for each field, with a number wherever one belongs.
bool isSound(const Copy& copy, const std::vector<std::string>& values) {
    // The size test comes first because values[0] and the walk below rely on it. Eleven fields
    // need at least twelve values; further ones are ignored.
    if (values.size() <= copy.fields.size() || values[0] != std::to_string(copy.marker)) return false;
    return std::equal(copy.fields.begin(), copy.fields.end(), values.begin() + 1,
                      [](const Field& field, const std::string& value) {
                          // A number must survive the trip to an integer and back: "12" passes,
                          // while "12x", "007" and an empty value come back as 12, 7 and 0 and
                          // fail.
                          return std::holds_alternative<pref::Text>(field) ||
                                 value == std::to_string(Common::toInteger(value));
                      });
}

bool check(const Copy& copy) {
    // The open scope has checked already, and what differs since is its own work.
    if (GuardedWrite::isOpen(copy.guard)) return true;

    const std::string sealed = copy.stored.get();
    if (sealed.empty()) {
        seal(copy);
        return true;
    }
    // The added comma keeps an empty last field, which `split` would drop.
    const auto values = Common::split(scramble(copy, InterfaceJNI::decodingBase64(sealed)) + ',', ',');
    if (!isSound(copy, values)) {
        // Restoring from a damaged copy would wipe out the player.
        seal(copy);
        return false;
    }
    bool valid = true;
    // Starts on the marker. The loop steps forward before each use, so the first field meets
    // values[1].
    auto value = values.begin();
    for (const Field& field : copy.fields) {
        ++value;
        // Unlike a short-circuiting &&, `&=` goes on after a mismatch, so one check restores all
        // the fields that differ.
        valid &= std::visit([&](auto key) { return restore(key, *value); }, field);
    }
    return valid;
}

bool checkAndTrace(const Copy& copy) {
    const bool valid = check(copy);
    fmt::print("isValidState{} valid={:d}\n", copy.name, valid);
    return valid;
}

template <class Value, class Setter>
bool recover(const Value& live, const Value& copy, const char* key, Setter set) {
    // Equal values return before anything is written. Otherwise the copy wins over the live value,
    // and false reports that a correction was made.
    if (live == copy) return true;
    const Deed deed;
    set(key, copy);
    return false;
}

}  // namespace

void Common::changeStateUserInfo() {
    seal(kUserInfo);
}

void Common::changeStateBattleInfo() {
    seal(kBattleInfo);
}

void Common::changeStateParam() {
    seal(kParam);
}

bool Common::isValidStateUserInfo() {
    return checkAndTrace(kUserInfo);
}

// Calls check() directly, so this group prints no validity line; a new seal still shows in the
// trace.
bool Common::isValidStateBattleInfo() {
    return check(kBattleInfo);
}

bool Common::isValidStateParam() {
    return checkAndTrace(kParam);
}

bool Common::cheatCheckAndRecover(int live, int copy, const char* key) {
    return recover(live, copy, key, engine::preferences::setInt);
}

bool Common::cheatCheckAndRecoverBool(bool live, bool copy, const char* key) {
    return recover(live, copy, key, engine::preferences::setBool);
}

bool Common::cheatCheckAndRecoverString(const std::string& live, const std::string& copy, const char* key) {
    return recover(live, copy, key, engine::preferences::setString);
}

// None of the field types above is a double, so check() never comes here. The comparison is exact,
// and even a rounding difference counts as a mismatch.
bool Common::cheatCheckAndRecoverDouble(double live, double copy, const char* key) {
    return recover(live, copy, key, engine::preferences::setDouble);
}

std::string Common::xorEncode(std::string text, std::string_view key) {
    // With an empty key, the remainder below would divide by zero.
    if (key.empty()) return text;
    // The key starts over when it runs out: with a key of 3 bytes, the byte at index 4 meets
    // key[1].
    for (size_t i = 0; i < text.size(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

}  // namespace vexhold
