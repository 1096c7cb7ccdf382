/*
 * Lays a black shade of opacity 180 over the window and takes touches at modal priority. The shade
 * is a separate child found by its tag, so recolouring it, even to opacity 0, leaves the touches
 * blocked.
 */
#include "core/ZukanModalLayer.h"

#include "core/ModalLayer.h"
#include "core/ui/Screen.h"
#include "core/ui/Style.h"
#include "engine/scene/ColorLayer.h"

namespace vexhold {

using namespace engine;

ZukanModalLayer::ZukanModalLayer() {
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);
    add(ColorLayer::create(kBlack, 180, Size{320, ui::byHeight(1136, 640)}), {.tag = kShadeTag});
}

void ZukanModalLayer::chgLayerColor(Color color, int opacity) {
    if (Node* shade = child(kShadeTag)) {
        shade->setColor(color);
        shade->setOpacity(opacity);
    }
}

}  // namespace vexhold
