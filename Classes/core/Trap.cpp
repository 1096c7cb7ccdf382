/*
 * Builds a trap's picture from its kind's number and registers the animations that
 * `changeTrapAnime` later plays by name, so both sides must form those names alike.
 */
#include "core/Trap.h"

#include <fmt/printf.h>

namespace vexhold {

namespace {

constexpr const char* kMarkAnimation = "trap_mark_run";

std::string animations(int kind) {
    // Kind 7 gives `trap_07_`, to which `create` adds `move`.
    return fmt::sprintf("trap_%02d_", kind);
}

}  // namespace

engine::Ref<Trap> Trap::create(int kind) {
    kind = pictured(kind);
    const std::string waiting = fmt::sprintf("trap%02d_1.png", kind);
    const std::string sprung = fmt::sprintf("trap%02d_2.png", kind);
    auto trap = showing<Trap>(waiting);
    if (!trap) return nullptr;
    define(animations(kind) + "move", sprung, sprung, 1);
    defineStopAndRun(animations(kind), waiting, sprung);
    define(kMarkAnimation, "trap_mark.png", "trap_mark.png", 0.2f);
    return trap;
}

engine::Ref<Trap> Trap::createThum(int kind) {
    return showing<Trap>(fmt::sprintf("thumbnail_trap%02d.png", kind));
}

void Trap::changeTrapAnime(Anime anime) {
    if (anime == Anime::Mark) return switchTo(kMarkAnimation);
    // The name comes from `trapno`, so the kind must be set before this; the mark, shared by all
    // kinds, needs none.
    changeAnime(anime, animations(trapno), "stop");
}

}  // namespace vexhold
