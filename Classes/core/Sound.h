/*
 * Numbers the sound effects in three separate series, so the same number means a different effect
 * in each: 9 is DoorOpen, Dart or Explosion. Being scoped enumerations, they cannot be passed for
 * one another by mistake. BattleSound and TrapSound have a None at 0, while Sound starts at 1.
 */
#pragma once

namespace vexhold {

/// The general effects, for `Common::soundData`.
enum class Sound {
    Duel = 1,
    HeroBeaten = 2,
    Curtain = 3,
    Select = 4,
    CutIn = 5,
    Knock = 6,
    Gong = 7,
    Back = 8,
    DoorOpen = 9,
    Pop = 10,
    DrumRoll = 11,
    PageTurn = 12,
    Purchase = 13,
    KingDead = 14,
    Fanfare = 15,
    Revival = 16,
    Click = 17,
    Refused = 18,
    Break = 19,
    Heartbeat = 20,
    Shutter = 21,
    MoteFanfare = 22,
};

/// The combat effects, for `Common::battleSoundData`.
enum class BattleSound {
    None = 0,
    Fire = 1,
    Wind = 2,
    Thunder = 3,
    Warble = 4,
    Holy = 5,
    Psychic = 6,
    Poison = 7,
    Arrow = 8,
    Dart = 9,
    Guard = 10,
    // Shares its name but not its number with the trap effect: 11 here, 9 there.
    Explosion = 11,
    Heal = 12,
    Bind = 13,
    Cheer = 14,
    Tempt = 15,
    Gust = 16,
    FirstStrike = 17,
    SpunAway = 18,
    Quake = 19,
    Lasso = 20,
    Pull = 21,
    Drain = 22,
    Stone = 23,
    Shot = 24,
};

/// The trap effects, for `Common::trapSoundData`.
enum class TrapSound {
    None = 0,
    Latch = 1,
    Fall = 2,
    Shock = 3,
    Snap = 4,
    Clamp = 5,
    Crack = 6,
    Magic = 7,
    Gas = 8,
    Explosion = 9,
};

}  // namespace vexhold
