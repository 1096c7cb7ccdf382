#pragma once

#include "core/Piece.h"

namespace vexhold {

/// The animations of a piece on a floor. Changing to a named one stops all its actions first.
enum class Anime {
    Initial,  ///< for a piece just placed: starts its usual animation and stops nothing
    Move,
    Stop,
    Run,
    Shock,         ///< heroes only: caught by an electric trap
    Mark = Shock,  ///< traps only
};

/// A monster, hero or trap: a piece that stands on a floor and has a row in a roster.
class FloorPiece : public Piece {
public:
    /// Sets `listNo`, and from it `actionTag` and the node's tag.
    void setListNo(int number) {
        listNo = number;
        actionTag = number + tagBase;
        setTag(actionTag);
    }

    bool busy = false;  ///< engaged in a duel, a heal, a carry or a catch; searches skip it
    int listNo = 0;     ///< its row in its roster
    int actionTag = 0;  ///< tags the node and its movement and animation actions
    int floorNo = 0;

protected:
    explicit FloorPiece(int tagBase) : tagBase(tagBase) {}

    /// Stores the stop and run animations that every kind has, under `prefix` + "stop" and "run".
    static void defineStopAndRun(const std::string& prefix, const std::string& first,
                                 const std::string& second);
    /// Switches to move, stop or run; for anything else adds `usual` to whatever is running.
    void changeAnime(Anime anime, const std::string& prefix, const char* usual);
    void switchTo(const std::string& animation);

private:
    int tagBase;
};

}  // namespace vexhold
