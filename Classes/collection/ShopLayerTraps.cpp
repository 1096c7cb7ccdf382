// The shop's trap tab, and the advisor's lesson before the first trap.

#include <fmt/printf.h>

#include "collection/ShopLayer.h"
#include "collection/Spend.h"
#include "collection/ThumbnailGrid.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// Shared by the level notice and the lesson's backdrop, so that `tutorialBtn` can remove whichever
// of them is showing.
constexpr int kAdviceTag = 370;

constexpr int kLevelForTraps = 7;
constexpr int kTutorialGift = 300;
/// The only trap that is held back until the level of its own row.
constexpr int kBomb = 9;

std::string pictureOf(const TrapKind& trap) {
    return fmt::sprintf("thumbnail_trap%02d.png", trap.trapno);
}

}  // namespace

// Each handler keeps its own copy of the trap, as the list it comes from ends with this method.
Ref<ThumbnailGrid> ShopLayer::trapview() {
    const auto traps = DB::shopTraps();
    auto grid = make<ThumbnailGrid>(static_cast<int>(traps.size()));
    int place = 0;
    for (const TrapKind& trap : traps) {
        grid->addCell(place++, pictureOf(trap), [this, trap] { selectTrapBtn(trap, 1); });
    }
    return grid;
}

// The checks run in order and the first that applies answers the tap: general level, lesson, room
// in the box, level for the bomb. The plus button comes through here too, so a larger quantity
// meets them all again.
void ShopLayer::selectTrapBtn(const TrapKind& trap, int quantity) {
    closePopup();
    Common::soundData(Sound::Select);
    const int level = pref::flagitious.get();
    // At level 4 the notice says that 3 more are needed.
    if (level < kLevelForTraps) {
        ui::Popup::framed(Frame::C, *this, {.tag = kAdviceTag})
            .lockNotice("惡名Lv7時\n可以購入陷阱", fmt::sprintf("Lv7為止還有 %d", kLevelForTraps - level),
                        [this] { tutorialBtn(false); });
    } else if (!pref::tutorialtrap.get()) {
        tutorialPop();
    } else if (std::ssize(DB::getTrapListData(DB::kEveryFloor)) + quantity > pref::trapbox.get()) {
        // The whole quantity has to fit. With 18 traps in a box of 20, an offer of 2 still passes,
        // and a tap on plus for a third ends here.
        showRefusal("陷阱BOX已滿", "請選擇使用陷阱\n或是使用道具擴張BOX");
    } else if (trap.trapno == kBomb && trap.flagitious > level) {
        showRefusal("惡名級別沒有達到要求",
                    fmt::sprintf("惡名Lv%d時可以使用\n%s", trap.flagitious, trap.name));
    } else {
        // The plus button is there whatever the gold, unlike that of the items.
        showOffer({.name = trap.name,
                   .picture = pictureOf(trap),
                   .comment = trap.comment,
                   .price = trap.point,
                   .quantity = quantity,
                   .boldShortage = true,
                   .onMore = [this, trap](int more) { selectTrapBtn(trap, more); },
                   .onOk = [this, trap, quantity] { pushTrapOKBtn(trap, quantity); }});
    }
}

void ShopLayer::pushTrapOKBtn(const TrapKind& trap, int quantity) {
    {
        // Payment and traps share one guarded scope. It has to close before `lastLanded` is asked,
        // because the question is about the finished write.
        const GuardedWrite guard(Guard::UserInfo);
        // Too little gold registers no trap and shows the same offer again.
        if (!spend(pref::point, trap.point * quantity)) return selectTrapBtn(trap, quantity);
        // Each trap is registered by a call of its own, so a quantity of 3 makes three.
        for (int i = 0; i < quantity; ++i) DB::regTrapList(trap.trapno);
    }
    // A purchase that could not be saved has given the gold back, and says so over the shop.
    if (!Deed::lastLanded()) return closePopup();
    showPurchased(trap.name, pictureOf(trap), ShopTab::Traps);
}

// The lesson hangs on the backdrop, which carries the tag, so removing that one node takes both
// away.
void ShopLayer::tutorialPop() {
    auto& shield = ui::backdrop(*this, {.z = 100, .tag = kAdviceTag}, ui::Shade::Clear);
    ui::Popup::tutorial(shield).lesson(
        "通過陷阱來捕獲冒險者\n\n可以通過陷阱BOX\n選擇陷阱進行設置\n\n贈送300G\n快去購買吧", 12, 20,
        [this] { tutorialBtn(true); });
}

// Closes the lesson with the gift, or the level notice without it. The gold and the mark that ends
// the lesson are written in one scope; with the mark set, `selectTrapBtn` goes on to its other
// checks and the gift is not offered again.
void ShopLayer::tutorialBtn(bool withGift) {
    removeChildByTag(kAdviceTag);
    Common::soundData(Sound::Select);
    if (!withGift) return;
    {
        const GuardedWrite guard(Guard::UserInfo);
        pref::tutorialtrap.set(true);
        pref::point.add(kTutorialGift);
    }
    // Sent after the scope has closed, so the status bar is told once the write is over.
    notifications::post(kMyStatus);
}

}  // namespace vexhold
