/*
 * Tells whether notoriety has passed 99, and prepares for the castle by starting its music,
 * preloading effects without playing them, and unloading picture sheets.
 */
#include "startup/CastleEntry.h"

#include "core/Pref.h"
#include "core/ui/Screen.h"
#include "core/ui/Sheets.h"
#include "engine/system/Audio.h"

namespace vexhold {

bool hasConqueredTheWorld() {
    return pref::flagitious.get() > 99;
}

void startCastleSounds() {
    ui::playMusic("1180.mp3");
    for (const char* effect :
         {"keyopen.mp3", "trap2.mp3", "trap3.mp3", "trap4.mp3", "trap5.mp3", "trap6.mp3", "trap7.mp3",
          "trap8.mp3", "trap9.mp3", "fire.mp3", "denpa10.mp3", "magic-electron4.mp3", "wind.mp3",
          "damage2.mp3", "poison.mp3", "magic-cure5.mp3", "jinari.mp3"}) {
        engine::audio::preloadEffect(effect);
    }
}

void unloadSheetsForCastle() {
    sheets::unload({"sking1", "sflagitious"});
    sheets::unloadDownloaded({"smote1", "sking2"});
    // This sheet stays loaded in any mode but 0, whereas the ones above are unloaded in every
    // mode.
    if (pref::isMode.get() == 0) sheets::unloadDownloaded({"mote1"});
}

}  // namespace vexhold
