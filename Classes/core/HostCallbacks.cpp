/*
 * Turns the host's reports into changes to the stored preferences or into calls on the purchase
 * delegate, and writes one property list for a later start-up. Purchase reports go to the delegate
 * that a screen has registered through `InterfaceJNI`; only a success has a fallback when there is
 * none. Changes to gold and tickets run under a `GuardedWrite` of the user info, while bonuses and
 * flags run under a `Deed`.
 */
#include "core/HostCallbacks.h"

#include <tinyxml2.h>

#include <utility>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/GoldPacks.h"
#include "core/GuardedWrite.h"
#include "core/InappPurchaseDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "engine/Notifications.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace vexhold::callbacks {
namespace {

using engine::log;

/// The hunt bonus that a watched video earns.
constexpr int kVideoBonus = 3;

/// No button sells these, but the store may still report them.
constexpr std::pair<std::string_view, int> kUnlistedPacks[] = {
    {"g2400", 2400}, {"g14400", 14400}, {"g52000", 52000}, {"g170000", 170000}};

// The regular pack table is asked first and the unlisted keys second. A key found in neither still
// yields `kGoldOfUnknownPack`, so a paid purchase is not dropped because of its name.
int goldOf(std::string_view key) {
    if (const GoldPack* pack = findGoldPack(key)) return pack->gold;
    for (const auto& [unlisted, gold] : kUnlistedPacks) {
        if (unlisted == key) return gold;
    }
    return kGoldOfUnknownPack;
}

void resumeMusicAfterVideo() {
    if (pref::isSound.get()) Common::soundBGMresume();
}

}  // namespace

void creditPurchase(const std::string& key) {
    {
        // The inner block ends the guard before the notification goes out, so whoever hears it
        // runs after the write is over.
        const GuardedWrite guard(Guard::UserInfo);
        pref::point.add(goldOf(key));
    }
    engine::notifications::post(kMyStatus);
}

void onSuccess(const std::string& productId) {
    log("call deleget onSuccess");
    log("product_id * {}", productId);
    if (InappPurchaseDelegate* delegate = InterfaceJNI::getDelegate()) {
        delegate->onSuccess(productId);
    } else {
        // The player has left the gold screen, but has paid all the same.
        creditPurchase(productId);
    }
}

void onCancel() {
    log("call delegate onCancel");
    if (InappPurchaseDelegate* delegate = InterfaceJNI::getDelegate()) delegate->onCancel();
}

void chkShowMap() {
    log("call delegate chkShowMap");
    if (InappPurchaseDelegate* delegate = InterfaceJNI::getDelegate()) delegate->onPurchaseComplete();
}

void setReward() {
    log("call setReward");
    {
        const Deed deed;
        // Sets the bonus instead of adding to it: two videos in a row leave 3, not 6.
        pref::snspush.set(kVideoBonus);
    }
    resumeMusicAfterVideo();
}

void setRewardNG() {
    log("call setRewardNG");
    resumeMusicAfterVideo();
}

void setReview() {
    log("call setReview");
    const Deed deed;
    pref::isReview.set(true);
}

void setAdcolonyAvailable(bool available) {
    log("adColony adAvailable = {:d}", available);
    const Deed deed;
    pref::adcolony.set(available);
}

void setPoint(const std::string& kind, const std::string& amount) {
    log("call setPoint");
    const int granted = Common::toInteger(amount);
    const GuardedWrite guard(Guard::UserInfo);
    log("kingId={} point={}", kind, granted);
    // Any kind other than "p" or "r" is logged and grants nothing.
    if (kind == "p") pref::point.add(granted);
    if (kind == "r") pref::rticket.add(granted);
}

void makeRewardInfoFile(const std::string& appId, const std::string& reward, const std::string& value,
                        const std::string& limit) {
    log("call makeRewardInfoFile");
    log("appId={} reward={} value={} limit={}", appId, reward, value, limit);

    tinyxml2::XMLPrinter list;
    // Writes one key element and one string element after it, the pairing that a property list
    // dictionary expects. The texts go through `PushText`, which escapes characters such as an
    // ampersand.
    const auto entry = [&list](const char* key, const std::string& text) {
        for (const auto& [element, content] : {std::pair{"key", key}, {"string", text.c_str()}}) {
            list.OpenElement(element);
            list.PushText(content);
            list.CloseElement();
        }
    };
    list.PushDeclaration(R"(xml version="1.0" encoding="UTF-8")");
    list.OpenElement("plist");
    list.PushAttribute("version", "1.0");
    list.OpenElement("dict");
    entry("appId", appId);
    entry("reward", reward);
    entry("value", value);
    entry("limit", limit);
    // Elements close in reverse order of opening: first the dictionary, then the list.
    list.CloseElement();
    list.CloseElement();
    engine::files::write(engine::files::writablePath(kRewardInfoFile), list.CStr());
}

}  // namespace vexhold::callbacks
