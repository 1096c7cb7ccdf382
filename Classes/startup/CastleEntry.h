#pragma once

/// What the synchronisation and the menu router both do on the way into the game.
namespace vexhold {

/// Whether notoriety has reached its top, from where the player fights other worlds.
bool hasConqueredTheWorld();

/// Starts the castle's music and preloads the sounds of its traps and fights.
void startCastleSounds();

/// Frees the encyclopedia's thumbnails and, outside the charm story, the charm pictures.
void unloadSheetsForCastle();

}  // namespace vexhold
