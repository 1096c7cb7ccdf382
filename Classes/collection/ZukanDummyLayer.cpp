/*
 * Loads the sheet while the screen is being built, then waits a second after the screen has been
 * entered before the encyclopedia's level tab replaces it.
 */
#include "collection/ZukanDummyLayer.h"

#include "collection/ZukanLayer.h"
#include "core/Common.h"
#include "core/Random.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

ZukanDummyLayer::ZukanDummyLayer() {
    draw::reseed();
    ui::addBackground(*this);
    sheets::loadDownloaded({"mote1"});
    add(Common::loadingPopStart(), {.at = windowCentre()});
}

void ZukanDummyLayer::onEnterFinished() {
    after(1, [] { director().replaceScene(Scene::of<ZukanLayer>(ZukanTab::Levels)); });
}

}  // namespace vexhold
