/*
 * Fits the behaviour shared in `Unit` to monsters by supplying picture names, animation names and
 * the bounds of the floor. `create` prepares only the picture, gaits and meter; `setKind` must
 * follow before `changeMonsAnime`, which picks the animations by `monsterno`.
 */
#include "core/Monsters.h"

#include <fmt/printf.h>

#include <algorithm>

namespace vexhold {

namespace {

std::string frame(int kind, int number) {
    return fmt::sprintf("monster%03d_%d.png", kind, number);
}

// Padded to two digits where the pictures use three: kind 7 has "mons_07_" but "monster007_1.png".
std::string animations(int kind) {
    return fmt::sprintf("mons_%02d_", kind);
}

}  // namespace

engine::Ref<Monsters> Monsters::create(int kind) {
    kind = pictured(kind);
    auto monster = showing<Monsters>(frame(kind, 1));
    if (!monster) return nullptr;
    defineGaits(animations(kind), frame(kind, 1), frame(kind, 2));
    monster->addMeter({255, 0, 0});
    return monster;
}

void Monsters::setKind(const MonsterKind& kind) {
    takeValues(kind);
    monsterno = kind.monsterno;
    type = kind.type;
    special = kind.special;
    isview = kind.isview;
    rare = kind.rare;
    attribute = kind.attribute;
    rname = kind.rname;
}

void Monsters::changeMonsAnime(Anime anime) {
    changeAnime(anime, animations(monsterno), "move");
}

void Monsters::monsMove() {
    const engine::Point to = stagger(Drawn::LookingLeft);
    // A step to (30, 400) ends at (50, 350).
    setPosition({std::clamp(to.x, 50.0f, 270.0f), std::clamp(to.y, 150.0f, 350.0f)});
}

}  // namespace vexhold
