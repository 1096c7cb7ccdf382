#pragma once

#include <optional>
#include <string>

#include "core/Rows.h"

/// The attack menu's decisions that need no screen.
namespace vexhold::raid {

/// What the next battle costs the player.
struct Admission {
    bool free = false;
    int fee = 0;
    bool startable = false;
};

/// The first battle of a calendar day is free. Turning the clock back earns no second one.
Admission admission();
/// Sets a paid battle's fee aside, and nothing for a free one. The battle screen takes it when the fight
/// starts; the next start clears one whose battle never began. A deed: the battle waits for it to land.
void setFeeAside(const Admission& admission);

/// No raid goes on: the soldiers of one that was killed, or that could not be saved, come home, and it owes
/// no fee. One deed.
void callOff();

/// The user number behind a typed player ID, or nothing when the text is no ID.
std::optional<int> userNumberOf(const std::string& id);

/// The ways of doubling the next hunt's chances.
enum class Offer { None, Video, Share };

/// Chooses what to offer before a hunt. A video is due every hour and a share every three; when either is
/// due, a bonus that is still waiting lapses.
Offer renewOffer();

/// What an event pays for at least that many wins.
struct EventPrize {
    int wins;
    int costume;
    const char* poster;
};

/// The best prize that the wins reach, or else the lowest.
const EventPrize& eventPrize(int wins);

/// The own world's part of the wins in a pairing.
struct WinShare {
    float fraction = 0;
    int percent = 0;
};

WinShare ownShare(const WorldScore& score);

}  // namespace vexhold::raid
