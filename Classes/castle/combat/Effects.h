#pragma once

#include <string>
#include <string_view>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

/// What a fight looks like. Nothing here knows a rule.
namespace vexhold::effects {

/// The tags of effects, among the children of the unit they play on.
enum Tag {
    kMonsterBind = 599,
    kOnMonster = 600,
    kOnHero = 601,
    kHeroBind = 602,
    kStrike = 603,
    kParry = 604,
};

/// Loads every particle file of the fights, so that none is read in the middle of one.
void preload();

/// Plays particles at the centre of a unit. They remove themselves.
void burst(engine::Node& unit, std::string_view file, int tag = engine::kNoTag);
/// The same for particles that stay until they are removed by their tag.
engine::ParticleSystem& attach(engine::Node& unit, std::string_view file, int tag);
/// The threads around a bound unit; `tag` is `kMonsterBind` or `kHeroBind`.
void showBind(engine::Node& unit, int tag);
/// The barrier, and its sound, of a unit that shrugs something off.
void guard(engine::Node& unit, std::string_view file = "guard.plist", int tag = engine::kNoTag);

/// The ghost that rises from a beaten unit.
void raiseSoul(engine::Node& unit, std::string_view picture);
/// Crumbles a sprite away and removes it.
void crumble(engine::Node& unit);

/// One turn of the dust cloud's two pictures, a second long.
engine::Action brawl();
/// Two comic words around `centre` of a cloud, one after the other: `firstWord` and the next by number.
void addSoundWords(engine::Node& cloud, engine::Point centre, int firstWord);

/// The band under the status bar across which a text scrolls for ever. It replaces an earlier one.
inline constexpr int kTickerTag = 102;
inline constexpr int kTickerTextTag = 103;
/// How far below the top of the window the band ends.
inline constexpr float kTickerFoot = 94;
void showTicker(engine::Node& screen, const std::string& text, engine::Color band, int opacity);

}  // namespace vexhold::effects
