// The shop's item tab, and the king who hides behind his own revival potion.

#include <fmt/printf.h>

#include "collection/ShopLayer.h"
#include "collection/ThumbnailGrid.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/ModalLayer.h"
#include "core/Pref.h"
#include "core/ui/HiddenKing.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;
using shop::Item;

namespace {

// Both are conditions for his visit: at least this much gold, and `found` still unset.
constexpr int kGoldThatLuresTheKing = 5000;
constexpr ui::HiddenKing::Role kKing{
    .costume = 23, .pressedPose = 2, .found = pref::king23, .words = "誰去把它抓來回來啦～", .bubbleGap = 2};

std::string pictureOf(int itemno) {
    return fmt::sprintf("item%02d.png", itemno);
}

void addTicketBadge(Sprite& cell) {
    const Size size = cell.contentSize();
    Sprite& badge = cell.add(Sprite::create("badge.png"), {.at = {size.width - 5, size.height - 5}});
    ui::addCaption(badge, std::to_string(pref::rticket.get()), ui::bold(16));
}

}  // namespace

// Lays out one cell for each item row. `shownFor` may put another item in a row's place; the
// picture, the tap, the shade and the badge then follow that item, while the position follows the
// row.
Ref<ThumbnailGrid> ShopLayer::itemview() {
    const auto rows = DB::getItemAllData();
    auto grid = make<ThumbnailGrid>(static_cast<int>(rows.size()));
    int place = 0;
    for (const ShopItem& row : rows) {
        const Item item = shop::shownFor(static_cast<Item>(row.no));
        Sprite& cell =
            grid->addCell(place++, pictureOf(code(item)), [this, item] { selectItemBtn(item, 1); });
        // Darkened cells keep their handler, because `selectItemBtn` makes the same two checks
        // again and decides how to answer the tap.
        if (shop::isSoldOut(item) || shop::isLocked(item)) cell.setColor({60, 60, 60});
        if (item == Item::Ticket) addTicketBadge(cell);
    }
    return grid;
}

// Runs again for each change of quantity: from a cell with 1, from the plus button with more, and
// from `pushItemOKBtn` when the gold falls short. Row, gold and locks are therefore read afresh
// each time, and the popup being replaced is closed first.
void ShopLayer::selectItemBtn(Item item, int quantity) {
    closePopup();
    Common::soundData(Sound::Select);
    if (shop::isSoldOut(item)) return;
    if (shop::isLocked(item)) return showRefusal("惡名級別不足", "國王誘拐傳說\n惡名級別Lv100時才可以使用");

    const ShopItem row = DB::getItemData(code(item));
    // An item without a row would otherwise be sold for nothing.
    if (row.no == 0) return;
    const int gold = pref::point.get();

    Offer offer{.name = row.name,
                .picture = pictureOf(row.no),
                .comment = row.comment,
                .price = row.point,
                .quantity = quantity,
                .onOk = [this, row, quantity] { pushItemOKBtn(row, quantity); }};
    // Only items with a box size get this addition. A size of 20 and a step of 5, for instance,
    // would add "(20→25)".
    if (const auto size = shop::boxSize(item)) {
        offer.comment += fmt::sprintf(" (%d→%d)", *size, *size + shop::kBoxStep);
    }
    // The plus button stays as long as the gold covers the quantity on show. With 250 gold and a
    // price of 100, the offers of 1 and 2 have it; the offer of 3 costs 300 and has none.
    if (item == Item::Ticket && gold >= row.point * quantity) {
        offer.onMore = [this, item](int more) { selectItemBtn(item, more); };
    }
    showOffer(offer);
    // Has to follow `showOffer`, since the king looks up the frame of the popup that is open.
    if (item == Item::KingRevival && gold >= kGoldThatLuresTheKing && !pref::king23.get()) kingGetView();
}

// A short purse leads back to the same offer, rebuilt with the current gold. A sale that was not
// saved just closes the popup, without the message of a purchase.
void ShopLayer::pushItemOKBtn(const ShopItem& row, int quantity) {
    const auto item = static_cast<Item>(row.no);
    switch (shop::buy(item, row.point, quantity)) {
        case shop::Sale::Made: return showPurchased(row.name, pictureOf(row.no), ShopTab::Items);
        case shop::Sale::Short: return selectItemBtn(item, quantity);
        case shop::Sale::Unsaved: return closePopup();
    }
}

// Needs an open popup under `kPopupTag`, as its frame is used without a null check.
void ShopLayer::kingGetView() {
    auto king = make<ui::HiddenKing>(kKing, [this] { kingTweetView(); });
    king->setTouchPriority(kPopupMenuPriority);
    king->hideBehind(*child(kPopupTag)->child(ModalLayer::kFrameTag));
    // Behind the popup, but before the status bar, which on a short screen would hide his words.
    add(king, {.at = ui::fromCentre(0, 108), .z = 22, .tag = kKingTag}).peek(2);
}

void ShopLayer::kingTweetView() {
    if (auto* king = child<ui::HiddenKing>(kKingTag)) king->surrender();
}

}  // namespace vexhold
