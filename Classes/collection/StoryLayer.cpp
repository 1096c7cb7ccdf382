/*
 * Sets the stage for a dialogue and carries it from step to step. `addDialogue` has to run before
 * `speaker`, `line`, `nextAfter` or `advisorLeaves`, because they use the panel and the advisor it
 * stores. A step puts all its labels and its button on the panel at once, and timers reveal them;
 * the button then empties the panel and calls the next step. `conclude` ends the story by running
 * the decision and going to the hub.
 */
#include "collection/StoryLayer.h"

#include <utility>

#include "collection/CharmStory.h"
#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

StoryLayer::StoryLayer() {
    ui::addBackground(*this);
    ui::addBars(*this);
}

void StoryLayer::addThroneRoom(std::string_view throne) {
    add(Sprite::create("pole.png"),
        {.at = {windowCentre().x, windowSize().height + 40}, .anchor = anchor::top});
    add(Sprite::create(throne),
        {.at = ui::fromCentre(0, ui::byHeight(90, 50) + stageLift()), .anchor = anchor::bottom});
}

void StoryLayer::addDialogue() {
    king = &addKing(*this);
    advisor = &addPartner(*this, charm::kAdvisor);
    talkLayer = &ui::backdrop(*this, {.z = kBackdropZ}, ui::Shade::Clear);
    talkPanel = &ui::Popup::plain(Frame::A, *talkLayer, {.at = ui::fromCentre(0, stageLift() - 60)}).node();
}

// If `create` yields nothing, a plain `King` stands in, so the returned reference always has a
// figure behind it.
King& StoryLayer::addKing(Node& parent) {
    Ref<King> figure = King::create(1);
    if (!figure) figure = make<King>();
    figure->kingno = 1;
    figure->kingMove(1);
    return parent.add(figure, {.at = ui::fromCentre(60, 80 + stageLift())});
}

// Stands left of the middle, as far from it as the king on the right, and is mirrored to face him.
Monsters& StoryLayer::addPartner(Node& parent, int monsterno) {
    Monsters& partner = parent.add(figureOf(monsterno), {.at = ui::fromCentre(-60, 80 + stageLift())});
    partner.setFlipX(true);
    return partner;
}

Ref<Monsters> StoryLayer::figureOf(int monsterno) {
    Ref<Monsters> figure = Monsters::create(monsterno);
    if (!figure) figure = make<Monsters>();
    figure->monsterno = monsterno;
    figure->monsHpView(false);
    return figure;
}

Action StoryLayer::hops(float seconds, float height, int times) {
    return act::jumpBy(seconds, {}, height, times);
}

void StoryLayer::speaker(Speaker who, float y, float time) {
    if (who == Speaker::Advisor) return line("爺爺", y, time, kInfoBlue);
    line("魔王", y, time, kRustRed);
}

// The box hangs down from its top left corner. On a panel 200 high, a `y` of 30 puts that corner
// at 130.
void StoryLayer::line(std::string words, float y, float time, Color color) {
    const auto style =
        ui::bold(14, color).boxed({238, 100}, Align::Left, VAlign::Top).anchored(anchor::topLeft);
    const Point at{30, talkPanel->contentSize().height / 2 + y};
    ui::showAfter(talkPanel->add(ui::label(std::move(words), style), {.at = at}), time);
}

// `time` counts from this call, like that of `line`, so the button of a step needs a time no
// earlier than its last line to come after it.
void StoryLayer::nextAfter(float time, std::function<void()> next) {
    const auto button = MenuItem::create(ui::label("▼接下來", ui::bold(14, kRustRed).boxed({126, 16})),
                                         [this, next = std::move(next)] { pushNextBtn(next); });
    ui::showAfter(ui::Popup(*talkPanel).row({button}, {.at = {100, -70}, .priority = kPopupExtraPriority}),
                  time);
}

// The panel is emptied before `next` runs; the other way round, the new step's lines would vanish
// with the old ones.
void StoryLayer::pushNextBtn(const std::function<void()>& next) {
    Common::soundData(Sound::Select);
    talkPanel->removeAllChildren();
    next();
}

// Only builds the action, which the caller has to run on the advisor. A positive distance leads to
// the left, and he is hidden at the end of the walk.
Action StoryLayer::advisorLeaves(float seconds, float distance) const {
    return act::sequence(
        {act::call([this] { advisor->setFlipX(false); }), act::moveBy(seconds, {-distance, 0}), act::hide()});
}

// `exchange` sets the flag and returns its old value: false on the first call, true on each later
// one. It is never reset, so neither the decision nor the change of screen can happen twice.
void StoryLayer::conclude(const std::function<void()>& decision) {
    if (std::exchange(concluded, true)) return;
    Common::soundData(Sound::Revival);
    decision();
    nav::toHub();
}

}  // namespace vexhold
