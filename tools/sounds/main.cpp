/*
 * Gives cookAll a function that reads the orchestra, performs one recipe's score with it and
 * returns the MP3 bytes.
 */
#include "recipes/Cook.h"
#include "sounds/Mp3.h"
#include "sounds/Score.h"

int main(int argc, char** argv) {
    using namespace vexhold;
    return recipes::cookAll(argc, argv, ".mp3", [](const auto& recipe, const auto& instruments) {
        const sound::Orchestra orchestra = sound::readOrchestra(instruments);
        return sound::encodeMp3(sound::Score(recipe, orchestra).perform());
    });
}
