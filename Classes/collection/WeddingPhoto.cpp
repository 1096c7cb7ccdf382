/*
 * Adds the flash and the print to the backdrop at once and leaves their appearance to timed
 * actions, so the call returns before either is seen.
 */
#include "collection/WeddingPhoto.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

void photoSound() {
    Common::soundData(Sound::Shutter);
}

}  // namespace

void takeWeddingPhoto(Node& backdrop, int photo, float scale) {
    Node& flash = backdrop.add(ColorLayer::create(kWhite), {.z = 20});
    // The flash shows from 0.8 to 0.9 seconds and is gone before the print appears at 1.
    ui::showAfter(flash, 0.8f, {act::call(photoSound), act::delay(0.1f), act::removeSelf()});

    Node& print =
        backdrop.add(Sprite::create(fmt::sprintf("photo%d.png", photo)), {.at = ui::fromCentre(0, 120)});
    print.setScale(scale);
    ui::showAfter(print, 1);
}

}  // namespace vexhold
