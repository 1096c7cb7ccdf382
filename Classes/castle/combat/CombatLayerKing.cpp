/*
 * Puts the king on the top floor, ends the fight when a hero touches him, and lets him speak.
 * kingSearchEnemy sets the panic and dead flags, and kingUpdate only reads them to choose his
 * animation, so a change of mood shows at the next kingUpdate. Once dead is set the search returns
 * at once, which keeps the ending from starting twice.
 */
#include "castle/combat/CombatLayer.h"
#include "castle/combat/Effects.h"
#include "core/Common.h"
#include "core/Random.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kSpeechTag = 99;
constexpr int kBubbleTag = 100;
constexpr int kBrawlTag = 30000;
constexpr int kMildestWord = 10;
constexpr float kPanicDistance = 100;

// Counts bytes, not letters, so text outside ASCII reaches the wide bubble sooner. A Normal line
// of 6 bytes gives 0.4, one of 10 gives 1 and one of 14 gives 1.4.
float bubbleWidth(const std::string& line, TweetType mood) {
    const std::size_t bytes = line.size();
    if (mood != TweetType::Normal) return bytes > 12 ? 1.4f : bytes <= 6 ? 0.6f : 1;
    return bytes > 13 ? 1.4f : bytes >= 5 && bytes <= 8 ? 0.4f : 1;
}

Color speechColor(TweetType mood) {
    switch (mood) {
        case TweetType::Panic: return {200, 0, 40};
        case TweetType::Dead: return {160, 160, 160};
        default: return {60, 60, 60};
    }
}

}  // namespace

void CombatLayer::addKing(int kingno) {
    king = makeKing(kingno);
    floors.node(floors.maxFloor())->add(king, {.at = plan.stairs(), .anchor = anchor::bottom});
}

Ref<King> CombatLayer::makeKing(int kingno) {
    if (!pictures::exists(fmt::format("king{:02}_1.png", kingno))) kingno = 1;
    auto made = King::create(kingno);
    // Without even his first costume he is invisible, but the fight still has its king.
    if (!made) made = make<King>();
    // After a fallback this is 1, not the number asked for, so kingSays places the bubble for the
    // costume that is really shown.
    made->kingno = kingno;
    made->kingMove(0);
    return made;
}

void CombatLayer::kingSearchEnemy() {
    if (king->dead) return;
    const Size size = king->contentSize();
    const Rect throne{king->position() - Point{size.width / 2, 0}, size};
    // Panic is worked out afresh on each call, so he calms down once no free hero is near.
    king->panic = false;
    for (const auto& hero : enemies) {
        if (hero->busy || hero->floorNo != floors.maxFloor()) continue;
        if ((hero->position() - king->position()).length() <= kPanicDistance) king->panic = true;
        const auto [width, height] = hero->contentSize();
        if (!throne.intersects({hero->position() - Point{width, 0}, {width, height / 3}})) continue;

        hero->busy = true;
        king->panic = false;
        king->dead = true;
        auto& cloud = hero->add(Sprite::create("battle1.png"),
                                {.at = hero->contentSize().centre(), .z = 1000, .tag = kBrawlTag});
        cloud.runAction(act::forever(effects::brawl()));
        effects::addSoundWords(cloud, size.centre(), kMildestWord);
        Common::soundData(Sound::Duel);
        // On the screen, because the hero and its cloud may be gone before the time is up.
        after(2, [this] { kingDead(); });
        kingReached();
        return;
    }
}

void CombatLayer::kingUpdate() {
    if (king->dead) {
        king->kingDead();
    } else if (king->panic) {
        king->kingPanic();
    } else if (const int choice = draw::below(rules.kingPoseOdds); choice <= 15) {
        // Draws 0 to 5 give pose 1, 6 to 10 pose 2 and 11 to 15 pose 3; with odds of 50 he keeps
        // still on the other 34.
        king->kingMove(choice <= 5 ? 1 : choice <= 10 ? 2 : 3);
    }
}

void CombatLayer::hushKing() {
    king->removeChildByTag(kBubbleTag);
    king->removeChildByTag(kSpeechTag);
}

void CombatLayer::kingSays(const std::vector<std::string>& lines, TweetType mood) {
    hushKing();
    if (lines.empty()) return;
    const std::string& line = lines[static_cast<std::size_t>(draw::below(static_cast<int>(lines.size())))];

    const int costume = king->kingno;
    const bool low =
        costume == 9 || costume == 11 || (rules.eventKingsSpeakLow && costume >= 90 && costume <= 92);
    const Point overhead{king->contentSize().width / 2, king->contentSize().height + (low ? -9 : 5)};
    Node& bubble = king->add(Sprite::create("fukidashi.png"), {.at = overhead, .tag = kBubbleTag});
    bubble.setScaleX(bubbleWidth(line, mood));
    // The text is a sibling of the bubble, not its child, so the bubble's horizontal scale does
    // not stretch the letters.
    Node& speech = king->add(ui::label(line, ui::bold(12, speechColor(mood))),
                             {.at = overhead + Point{0, 4}, .tag = kSpeechTag});
    for (Node* part : {&bubble, &speech}) {
        ui::showAfter(*part, 1, {act::delay(3), act::hide()});
    }
}

}  // namespace vexhold
