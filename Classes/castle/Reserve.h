#pragma once

#include <string>

/// Who waits off the floors: the monsters in the box, where the hurt and the fallen rest, and captured
/// heroes.
namespace vexhold::reserve {

/// Puts a monster into the box, ready and at full hit points.
void putReady(int listNo);
/// Puts it there to rest until `revivalTime`.
void putToRest(int listNo, const std::string& revivalTime);
/// Makes a resting monster ready, in a deed of its own, if its time has passed, and says whether it has.
bool reviveIfRested(int listNo, const std::string& revivalTime);

/// How long a monster rests that is taken off a floor hurt.
float restMinutes(int special, int rare, int hp, int maxHp);

/// Adds a captured hero to the soldiers and to the encyclopedia.
void enlist(int enemyno, int hp);

}  // namespace vexhold::reserve
