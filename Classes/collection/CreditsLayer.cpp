/*
 * Plays an ending by timers alone. The constructor sets up the title and the text and schedules
 * the rest: slides from second 3, recurring sounds, the king at second 80. His tap leads through
 * `kingTweetView` to `changeScene`, which the derived class supplies. `staging` is kept as a
 * member because the slides, the music and the king are read from it long after construction.
 */
#include "collection/CreditsLayer.h"

#include "core/ui/Cues.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kKingTag = 100;

Sprite& addCentred(Node& parent, std::string_view picture) {
    return parent.add(Sprite::create(picture), {.at = parent.contentSize().centre()});
}

}  // namespace

CreditsLayer::CreditsLayer(const Staging& staging, const std::vector<std::string>& lines) : staging(staging) {
    sheets::load({"parts4"});
    add(ColorLayer::create(kBlack), {.z = 10});
    title = &add(Sprite::create(staging.title),
                 {.at = {windowCentre().x, windowSize().height}, .anchor = anchor::top, .z = 20});
    addCentred(*title, "akuji_endroll2.png");
    for (int i = 0; i < std::ssize(lines); ++i) {
        // The index counts empty lines as well, so each of them uses up its 2.4 and leaves a gap
        // in the text.
        ui::crawl(ui::addNarration(*this, lines[i], staging.lineColor, 40), 2.4f * i, ui::byHeight(390, 290),
                  30, 10);
    }

    scheduleOnce(&CreditsLayer::akujiimgchange, 3);
    schedule(&CreditsLayer::soundEffectA, 6);
    schedule(&CreditsLayer::soundEffectB, 17);
    // The last slide begins at 3 + 4 * 14 = 59 seconds and is gone at 71, so the king does not
    // rise among the slides.
    scheduleOnce(&CreditsLayer::kingView, 80);
}

void CreditsLayer::onEnterFinished() {
    ui::playMusic(staging.music);
}

void CreditsLayer::akujiimgchange() {
    float delay = 0;
    // All five slides are created at once and differ only in their delay. A slide takes 3 + 6 + 3
    // = 12 seconds, so steps of 14 leave two seconds of black between them.
    for (const char* slide : staging.slides) {
        Sprite& holder =
            add(Sprite::create("akuji_endroll_white.png"), {.at = ui::fromCentre(0, -60), .z = 30});
        Sprite& picture = addCentred(holder, slide);
        addCentred(picture, "akuji_endroll.png");
        for (Sprite* part : {&holder, &picture}) {
            ui::showAfter(*part, delay, {act::fadeIn(3), act::delay(6), act::fadeOut(3), act::removeSelf()});
        }
        delay += 14;
    }
}

void CreditsLayer::kingView() {
    // Starts below the lower edge and in front of the slides, whose z is 30.
    add(make<ui::HiddenKing>(staging.king, [this] { kingTweetView(); }),
        {.at = {windowCentre().x, -20}, .z = 50, .tag = kKingTag})
        .rise(130);
}

void CreditsLayer::kingTweetView() {
    // The lookup finds him because this method runs only from his own callback.
    child<ui::HiddenKing>(kKingTag)->greet();
    // Further taps do not put the end off.
    if (!isScheduled(&CreditsLayer::changeScene)) scheduleOnce(&CreditsLayer::changeScene, 2);
}

}  // namespace vexhold
