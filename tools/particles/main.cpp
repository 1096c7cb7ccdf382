/*
 * Writes each recipe of a file as a particle property list.
 */
#include "particles/ParticleFile.h"
#include "recipes/Cook.h"

int main(int argc, char** argv) {
    return vexhold::recipes::cookAll(argc, argv, ".plist", vexhold::particles::propertyList);
}
