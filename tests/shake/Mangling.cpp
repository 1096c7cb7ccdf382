/*
 * Offers a fixed table of ways to spoil a comma-separated server reply, handed out as a span over
 * static storage. Several entries keep the leading digits, the status, and damage what follows,
 * with afterStatus finding the border and withNumbers or noise doing the damage. Whatever is
 * random is drawn from the caller's dice, so equal dice spoil an equal reply alike.
 */
#include "shake/Mangling.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vexhold::test {
namespace {

using Dice = std::mt19937;
using std::string;

constexpr std::array kWildNumbers{"2147483647", "-2147483648", "99999999999999999999", "0", "-1", "1000000",
                                  "1e39",       "nan"};

// A reply that starts with no digit gives 0, and one of digits alone its whole size, since npos is
// capped.
std::size_t afterStatus(const string& reply) {
    return std::min(reply.find_first_not_of("0123456789"), reply.size());
}

// At least about one byte in eight is a comma, so that the noise still falls into fields.
string noise(std::size_t length, Dice& dice) {
    string bytes;
    while (bytes.size() < length) bytes += dice() % 8 == 0 ? ',' : static_cast<char>(dice());
    return bytes;
}

/// Replaces each run of digits after the status by what `wild` makes of it.
template <class Wild>
string withNumbers(const string& reply, Wild wild) {
    string spoilt = reply.substr(0, afterStatus(reply));
    // Of "1,25" the "1" is kept, the comma copied alone and "25" passed to `wild` as one number.
    // At a character that is no digit `end` equals `at`, and only the `at + 1` moves the loop on.
    for (std::size_t at = spoilt.size(); at < reply.size();) {
        const std::size_t end = std::min(reply.find_first_not_of("0123456789", at), reply.size());
        spoilt += end == at ? string(1, reply[at]) : wild(reply.substr(at, end - at));
        at = std::max(end, at + 1);
    }
    return spoilt;
}

string someWild(const string& reply, Dice& dice) {
    return withNumbers(reply, [&](const string& number) {
        return dice() % 4 == 0 ? string(kWildNumbers[dice() % kWildNumbers.size()]) : number;
    });
}

constexpr Mangling kManglings[] = {
    {"empty", [](const string&, Dice&) { return string(); }},
    {"cut", [](const string& reply, Dice& dice) { return reply.substr(0, dice() % (reply.size() + 1)); }},
    {"cut by a byte", [](const string& reply, Dice&) { return reply.substr(0, reply.size() - 1); }},
    {"huge", [](const string& reply, Dice&) { return reply + string(3 << 20, '7'); }},
    {"huge in one field",
     [](const string& reply, Dice& dice) {
         // For "1,25" the letters go in at 1 to 4: right behind the status, at the very end, or
         // between.
         const std::size_t status = afterStatus(reply);
         return string(reply).insert(status + dice() % (reply.size() - status + 1), 200'000, 'W');
     }},
    {"repeated",
     [](const string& reply, Dice&) {
         string spoilt = reply;
         while (spoilt.size() < 30'000) spoilt += reply.size() > 2 ? reply.substr(afterStatus(reply)) : ",1";
         return spoilt;
     }},
    {"binary", [](const string&, Dice& dice) { return noise(500, dice); }},
    {"binary after the status",
     [](const string& reply, Dice& dice) {
         return reply.substr(0, afterStatus(reply)) + ',' + noise(500, dice);
     }},
    {"largest numbers", [](const string& reply,
                           Dice&) { return withNumbers(reply, [](auto) { return string("2147483647"); }); }},
    {"smallest numbers",
     [](const string& reply, Dice&) {
         return withNumbers(reply, [](auto) { return string("-2147483648"); });
     }},
    {"some wild numbers", someWild},
    {"other wild numbers", someWild},
};

}  // namespace

std::span<const Mangling> manglings() {
    return kManglings;
}

}  // namespace vexhold::test
