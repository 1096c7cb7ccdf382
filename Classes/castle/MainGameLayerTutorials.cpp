// The advisor's lessons, their pointers and their rewards.

#include "castle/MainGameLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// Recruiting has no flag that its button sets. showPendingTutorials compares the monster count
// with this number, so at 2 the recruiting lesson comes back, and at 3 the lesson about placing
// them takes over.
constexpr int kStartingMonsters = 3;
constexpr int kHuntingGift = 2000;

constexpr Point kOverLottery{134, 120};
constexpr Point kOverShop{184, 120};
constexpr Point kOverAttack{240, 120};
constexpr Point kOverOpenTab{280, 240};

Ref<Node> briefArrow() {
    return ui::arrow(ui::Pointing::Down, 5);
}

/// Shows, over and over, how a monster is dragged from the strip onto the floor.
Ref<Node> draggingFinger() {
    // One round moves the finger by 60, 200 and takes it back by the same amount while hidden. The
    // two moves must cancel out, or the finger would drift further with each repeat.
    const auto finger = Sprite::create("finger.png");
    finger->runAction(
        act::forever(act::sequence({act::show(), act::delay(0.6f), act::moveBy(1, {60, 200}),
                                    act::delay(0.6f), act::hide(), act::moveBy(0.1f, {-60, -200})})));
    return finger;
}

Ref<Node> blinkingFinger() {
    const auto finger = Sprite::create("finger.png");
    // Unlike the dragging finger, this one removes itself once it has blinked, so nothing else
    // needs to clear it.
    finger->runAction(act::sequence({act::blink(4, 6), act::removeSelf()}));
    return finger;
}

void markSeen(pref::Bool lesson) {
    const Deed deed;
    lesson.set(true);
}

// Marks a lesson as done and pays its gift under one guard, so that the flag and the purse change
// together. The inner braces release the guard before the status notification goes out.
void reward(pref::Bool lesson, pref::Int purse, int amount) {
    {
        const GuardedWrite guard(Guard::UserInfo);
        lesson.set(true);
        purse.add(amount);
    }
    notifications::post(kMyStatus);
}

// The text depends on tutorial3 as well as the level. Before that flag is set, levels 2 and 5 have
// a text; afterwards only level 7 has. Any other case gives an empty string, never null.
const char* notorietyText(int level) {
    if (pref::tutorial3.get()) {
        return level != 7 ? ""
                          : "該是購入陷阱\n捕獲冒險者將他們洗腦的時候了\n\n陷阱可以在「商店」購入\n\n"
                            "捕獲的冒險者在惡名為Lv10時\n就可以指派他們去攻城啦";
    }
    if (level == 2) return "恭喜！\n魔王級別上升\n\n繼續做更多更壞的事吧\n惡名級別為Lv5時\n會獲得特別獎勵";
    return level != 5 ? ""
                      : "越來越壞了哦！\n隨著魔王殿下惡名的上升\n前來攻城的冒險者也會越來越強\n\n"
                        "贈送一張「招募券」\n在「招募中心」\n得更強的部下吧";
}

}  // namespace

bool MainGameLayer::hammerLessonIsDue() {
    return !pref::tutorialhammer.get() && !DB::getMyHammerList(0).empty();
}

// The level must match exactly and the lesson before must be done, so at most one lesson is due.
// At level 10 with tutorial3 set and tutorial4 not, it is Hunting; once reward() sets tutorial4,
// the same level gives nothing, which keeps the gift from being paid twice.
std::optional<MainGameLayer::Lesson> MainGameLayer::rewardLesson() {
    const int level = pref::flagitious.get();
    if (level == 5 && pref::tutorial2.get() && !pref::tutorial3.get()) return Lesson::Notoriety;
    if (level == 10 && pref::tutorial3.get() && !pref::tutorial4.get()) return Lesson::Hunting;
    if (level == 20 && pref::tutorial4.get() && !pref::tutorial5.get()) return Lesson::Rivals;
    return std::nullopt;
}

// The opening lessons, the level rewards, charm and hammer are checked separately, so one call can
// ask for several popups.
void MainGameLayer::showPendingTutorials() {
    if (pref::tutorial1.get()) {
        if (!pref::tutorial2.get()) tutorialPop(Lesson::Place);
    } else if (DB::getMyMonsCnt(0) < kStartingMonsters) {
        tutorialPop(Lesson::Recruit);
    } else {
        // The player already has enough monsters, so recruiting is marked as seen without being
        // shown, and the next lesson follows in the same call.
        markSeen(pref::tutorial1);
        tutorialPop(Lesson::Place);
    }
    if (const auto lesson = rewardLesson()) tutorialPop(*lesson);
    if (pref::isMode.get() == 1 && !pref::tutorialmote.get()) tutorialPop(Lesson::Charm);
    if (hammerLessonIsDue()) tutorialPop(Lesson::Hammer);
}

const char* MainGameLayer::lessonText(Lesson lesson) {
    switch (lesson) {
        case Lesson::Recruit:
            return "首先需要\n僱傭保護魔王的部下\n\n從下方[部下]\n選項的[C級別]中\n僱傭3名部下";
        case Lesson::Place:
            // Place covers two stages: assigning monsters until tutorial2 is set, then opening the
            // gates until tutorial3 is set. tutorialBtn makes the same distinction to choose its
            // pointer, so the two must change together.
            if (!pref::tutorial2.get()) {
                return "將部下分配至全\n城的樓層進行守衛\n\n從[休息室]"
                       "中將部下\n移動到城堡的各個樓層\n進行位置分配";
            }
            if (pref::tutorial3.get()) return "";
            return "按下[開閉]键後开始！\n\n冒险者们会蜂拥而入\n部下會自動迎戰\n\n"
                   "对战中可以對魔王惡名级别以下的\n部下進行自由移動";
        case Lesson::Notoriety: return notorietyText(pref::flagitious.get());
        case Lesson::Hunting:
            return "「獵場」解禁！\n\n捕獲流浪的魔獸\n讓牠們成為你的得力部下吧\n選擇「攻城」進行挑戰吧\n\n"
                   "獎勵軍用資金2000G";
        case Lesson::Rivals:
            return "「挑戰對手」解禁！\n\n將那些自稱是大魔王後代的\n對手打得落荒而逃吧\n"
                   "選擇「攻城」進行挑戰吧！\n\n獎勵「招募券」一枚";
        case Lesson::Death:
            return "僱傭更多更強的部下\n進行對戰吧！\n\n長按休息室的部下圖像\n通過「解僱」選項\n"
                   "可以解除和部下的僱傭關係";
        case Lesson::RoomFull:
            return "休息室已經滿員\n解僱不需要的部下\n\n長按部下圖像\n通過解僱鍵解除\n也可以直接按下部\n"
                   "下的圖像向下移動解除";
        case Lesson::Charm:
            return "魅力值Lv10時\n魅力模式將通關\n\n前來攻城的敵人\n經過爺爺先腦後\n會變得更強";
        case Lesson::Hammer: return "使用性格改變之錘時\n點擊部下的履曆書\n\n將左上方的錘子\n向下移動即可";
    }
    return "";
}

void MainGameLayer::tutorialPop(Lesson lesson) {
    const char* teaser = lesson == Lesson::Charm    ? "會看到真正的結局嗎？"
                         : lesson == Lesson::Hammer ? "將自己的得意部下變得更加強大吧"
                                                    : nullptr;
    const bool opening = lesson == Lesson::Recruit || (lesson == Lesson::Place && !pref::tutorial2.get());
    // The button's handler keeps a reference to this cover, and tutorialBtn takes the cover away
    // when the button is pressed.
    Node& backdrop = addCover(100, CastleTag::Tutorial);
    const auto popup = ui::Popup::tutorial(backdrop, {}, !teaser);
    popup.lesson(lessonText(lesson), 12, opening ? 30 : 20,
                 [this, lesson, &backdrop] { tutorialBtn(lesson, backdrop); });
    if (teaser) popup.text(teaser, ui::bold(12, kRustRed).anchored(anchor::top), popup.belowTop(126));
}

void MainGameLayer::tutorialBtn(Lesson lesson, Node& popup) {
    // The cover goes first, and nothing below may use `popup` again, since removal can destroy it.
    popup.removeFromParent();
    Common::soundData(Sound::Select);
    switch (lesson) {
        // No flag is set for Recruit or Place here. Closing either popup only puts up a pointer,
        // so the lesson stays pending until the player has acted on it.
        case Lesson::Recruit: pointWith(ui::arrow(ui::Pointing::Down), kOverLottery); break;
        case Lesson::Place:
            if (!pref::tutorial2.get()) {
                pointWith(draggingFinger(), {50, 120});
            } else if (!pref::tutorial3.get()) {
                pointWith(briefArrow(), kOverOpenTab);
            }
            break;
        case Lesson::Notoriety:
        case Lesson::Hunting:
        case Lesson::Rivals:
            // The reward is settled before the battle resumes. The three level lessons and Death
            // resume it; the other lessons do not.
            finishLevelLesson(lesson);
            resumeBattle();
            break;
        case Lesson::Death:
            markSeen(pref::tutorialdead);
            resumeBattle();
            break;
        case Lesson::RoomFull: markSeen(pref::tutorialroom); break;
        case Lesson::Charm: markSeen(pref::tutorialmote); break;
        case Lesson::Hammer:
            pointWith(blinkingFinger(), {50, 140});
            markSeen(pref::tutorialhammer);
            break;
    }
}

void MainGameLayer::finishLevelLesson(Lesson lesson) {
    const int level = pref::flagitious.get();
    // The trap lesson at level 7 has no gift. It only points at the shop, and the check below then
    // returns, because no reward is due at that level.
    if (lesson == Lesson::Notoriety && level == 7 && pref::tutorial3.get())
        pointWith(briefArrow(), kOverShop);
    // Whether a reward is due is asked again when the button is pressed, so a notoriety popup at
    // level 2 pays nothing. An empty result differs from every lesson and also returns here. The
    // check must come before reward(), which sets the flag it depends on.
    if (lesson != rewardLesson()) return;

    if (lesson == Lesson::Hunting) {
        reward(pref::tutorial4, pref::point, kHuntingGift);
    } else {
        reward(lesson == Lesson::Rivals ? pref::tutorial5 : pref::tutorial3, pref::rticket, 1);
    }
    // Notoriety pays a recruiting ticket and so points at the lottery; Hunting and Rivals point at
    // the attack button.
    pointWith(briefArrow(), lesson == Lesson::Notoriety ? kOverLottery : kOverAttack);
}

void MainGameLayer::pointWith(const Ref<Node>& pointer, Point at) {
    // All pointers share one tag, so a new one replaces the last and two lessons never point at
    // once.
    removeChildByTag(CastleTag::Pointer);
    add(pointer, {.at = at, .z = 100, .tag = CastleTag::Pointer});
}

}  // namespace vexhold
