#pragma once

#include <functional>
#include <string>

#include "collection/ShopItems.h"
#include "core/MasterRows.h"
#include "core/Navigation.h"
#include "engine/scene/Layer.h"

namespace vexhold {

class ThumbnailGrid;

/// The shop, with a tab of traps and a tab of items, all sold for gold. A quantity belongs to the popup that
/// shows it: a tap on a cell offers one, and only the popup's plus button offers more.
class ShopLayer : public engine::Layer {
public:
    explicit ShopLayer(ShopTab firstTab);

private:
    static constexpr int kPopupTag = 300;
    static constexpr int kPurchasedTag = 301;
    static constexpr int kKingTag = 10;

    /// What a purchase popup offers.
    struct Offer {
        std::string name;
        std::string picture;
        std::string comment;
        int price;  ///< of one
        int quantity;
        bool boldShortage = false;
        /// Offers another quantity. Without it the popup has no plus button.
        std::function<void(int quantity)> onMore;
        std::function<void()> onOk;
    };

    void showTab(ShopTab tab);
    void setTabMenu(ShopTab tab);
    void pushTabBtn(ShopTab tab);

    // Traps
    engine::Ref<ThumbnailGrid> trapview();
    void selectTrapBtn(const TrapKind& trap, int quantity);
    void pushTrapOKBtn(const TrapKind& trap, int quantity);
    void tutorialPop();
    void tutorialBtn(bool withGift);

    // Items
    engine::Ref<ThumbnailGrid> itemview();
    void selectItemBtn(shop::Item item, int quantity);
    void pushItemOKBtn(const ShopItem& row, int quantity);
    void kingGetView();
    void kingTweetView();

    // The popups of both tabs
    void showOffer(const Offer& offer);
    void showPurchased(const std::string& name, const std::string& picture, ShopTab tab);
    void showRefusal(const char* title, const std::string& reason);
    void closePopup();
    /// The cross of a popup that cannot be paid for: the king stays.
    void closeOffer();
    void pushItemNGBtn();
    void addPoint();
};

}  // namespace vexhold
