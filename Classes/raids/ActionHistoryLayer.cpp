/*
 * Shows the diary as one scrolling list in a framed panel. The constructor builds everything at
 * once: makeList reads the entries and addEntry writes each of them, looking up the raid's own
 * record where the entry is a raid. A revenge button opens a question under kQuestionTag; yes goes
 * on to the revenge, and no removes the question.
 */
#include "raids/ActionHistoryLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/Ui.h"
#include "engine/widgets/NineSlice.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

using namespace engine;

namespace {

enum Tag { kListTag = 101, kQuestionTag = 300, kScrollMarkTag = 400 };

// The step from one entry to the next. A text box is 50 high, which leaves 10 between entries.
constexpr float kRowHeight = 60;
/// The list's margin in the panel, below and above.
constexpr float kMargin = 20;

/// On a short screen the frame is drawn shorter, to fit between the menu bar and the back button.
Ref<Node> makePanel() {
    if (ui::isTall()) return Sprite::create(framePicture(Frame::B));
    return make<NineSlice>(framePicture(Frame::B), Size{288, 272});
}

Size listView(Size panel) {
    // The short panel of 272 leaves a view 232 high.
    return {240, panel.height - 2 * kMargin};
}

}  // namespace

ActionHistoryLayer::ActionHistoryLayer() {
    ui::addBackground(*this);
    ui::addBars(*this, Route::Wardrobe);

    // Above the bars, which stand at 20 and 21. The back button follows at 23 and the question at
    // 24, so it covers both.
    Node& panel = add(makePanel(), {.at = ui::fromCentre(0, ui::byHeight(0, -4)), .z = 22});
    const Size size = panel.contentSize();
    panel
        .add(ScrollView::create(listView(size), ScrollView::Direction::Vertical, makeList(listView(size))),
             {.at = {24, kMargin}, .z = 9, .tag = kListTag})
        .scrollToTop();
    panel
        .add(Sprite::create("scroll.png"),
             {.at = {size.width - 20, size.height / 2}, .z = 10, .tag = kScrollMarkTag})
        .setScaleY(ui::byHeight(1.5f, 1.2f));
    ui::addButton(*this, ui::kBack, [] { pushBackBtn(); }, {.at = ui::backButtonPlace(), .z = 23});
}

Ref<Node> ActionHistoryLayer::makeList(Size view) {
    const auto entries = DB::getActionHistory();
    // The list is at least as high as the view, so that a few entries still begin at its upper
    // edge. Ten entries need 10 * 60 - 12 = 588; four need 228 and get the 232 of a short screen.
    // With no entries a blank white list remains.
    float top = std::max(view.height, kRowHeight * static_cast<float>(entries.size()) - 12);
    auto list = ColorLayer::create(kWhite, 255, {view.width, top});
    for (const HistoryEntry& entry : entries) {
        addEntry(*list, entry, top);
        // The list has its height already; from here on top is only the place of the next entry.
        top -= kRowHeight;
    }
    return list;
}

void ActionHistoryLayer::addEntry(Node& list, const HistoryEntry& entry, float top) {
    const auto write = [&](const std::string& date, const std::string& words, Color color = kInk) {
        const auto style =
            ui::bold(12, color).boxed({210, 50}, Align::Left, VAlign::Top).anchored(anchor::topLeft);
        list.add(ui::label(fmt::sprintf("[%s]\n%s", date, words), style), {.at = {4, top}});
    };
    const auto writeRaid = [&](const std::string& date, const std::string& words, bool won) {
        write(date, words + (won ? "\n(WIN)" : "\n(LOSE)"), won ? kAlertRed : kNoteBlue);
    };
    switch (entry.type) {
        case HistoryType::FlagitiousUp: return write(entry.date, fmt::sprintf("惡名升級到Lv%d", entry.value));
        case HistoryType::KingDeath:
            return write(entry.date, fmt::sprintf("魔王死亡次數為 \n(%d次)", entry.value));
        case HistoryType::MoteUp: return write(entry.date, fmt::sprintf("魅力值升級到Lv%d", entry.value));
        case HistoryType::Attack:
            // For raids the value is the number of a record, not a level. If the lookup finds
            // nothing, the row stays blank, as makeList moves on all the same.
            if (const auto raid = DB::getAggressionRecode(entry.value)) {
                writeRaid(raid->date, fmt::sprintf("魔王攻打%s", raid->battle_uname), raid->isDead != 0);
            }
            return;
        case HistoryType::Attacked:
            // The flag reads the other way round here: in the king's own attack a nonzero isDead
            // is his win, in an attack on him a zero is.
            if (const auto attack = DB::getBattleRecode(entry.value)) {
                writeRaid(attack->date, fmt::sprintf("魔王被%s攻打", attack->battle_uname),
                          attack->isDead == 0);
                // An answered attack keeps its text but gets no button.
                if (attack->isRevenge != 0) return;
                MenuItem& revenge =
                    ui::addButton(list, {"button11_1.png", "button11_2.png"},
                                  [this, attack] { pushRevengeBtn(*attack); }, {.at = {180, top - 28}});
                revenge.setScale(0.6f);
                // This makes the menu's position the button's upper left corner, 28 below the top
                // of the entry.
                revenge.setAnchor(anchor::topLeft);
            }
            return;
    }
}

void ActionHistoryLayer::pushBackBtn() {
    Common::soundData(Sound::Back);
    nav::toWardrobe();
}

void ActionHistoryLayer::pushRevengeBtn(const AwayBattle& attack) {
    // The tag belongs to the backdrop that carries the popup, so removing it takes both away.
    const auto popup = ui::Popup::plain(Frame::A, ui::backdrop(*this, {.z = 24, .tag = kQuestionTag}));
    popup.text(fmt::sprintf("魔王要對%s\n進行反攻嗎？", attack.battle_uname), ui::bold(16, kInk), {0, 40});
    // The handler copies just the record's number, so it does not depend on the attack passed in
    // here.
    popup.yesNo(
        {0, -40}, [no = attack.no] { pushRevengeOKBtn(no); }, [this] { pushRevengeNGBtn(); });
}

void ActionHistoryLayer::pushRevengeOKBtn(int recordNo) {
    Common::soundData(Sound::Select);
    nav::toRevenge(recordNo);
}

void ActionHistoryLayer::pushRevengeNGBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kQuestionTag);
}

}  // namespace vexhold
