/*
 * Stores and switches a piece's animations by name, where the prefix given when defining must be
 * given again when changing.
 */
#include "core/FloorPiece.h"

namespace vexhold {

void FloorPiece::defineStopAndRun(const std::string& prefix, const std::string& first,
                                  const std::string& second) {
    define(prefix + "stop", first, first, 0.5f);
    define(prefix + "run", first, second, 0.2f);
}

void FloorPiece::changeAnime(Anime anime, const std::string& prefix, const char* usual) {
    switch (anime) {
        case Anime::Move: return switchTo(prefix + "move");
        case Anime::Stop: return switchTo(prefix + "stop");
        case Anime::Run: return switchTo(prefix + "run");
        default: return loop(prefix + usual, actionTag);
    }
}

void FloorPiece::switchTo(const std::string& animation) {
    // This ends a movement under way as well, so a new movement has to be started after the
    // switch.
    stopAllActions();
    loop(animation, actionTag);
}

}  // namespace vexhold
