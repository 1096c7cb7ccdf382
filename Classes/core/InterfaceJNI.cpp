/*
 * Passes the game's requests to the host by two routes: named Java methods with a JNI signature,
 * and message boxes whose title is the command. It also holds the one purchase delegate.
 * `buyPoint` only starts a purchase; the outcome comes back later through the host callbacks,
 * which fetch the delegate from here.
 */
#include "core/InterfaceJNI.h"

#include "core/GoldPacks.h"
#include "core/HostActivity.h"

namespace vexhold {
namespace {

using activity::method;
using engine::host::callBool;
using engine::host::callString;
using engine::host::callVoid;

// Hands out a reference to the static pointer itself, so that the setter can assign through it and
// the getter reads the same slot. It is null until a screen registers.
InappPurchaseDelegate*& purchaseDelegate() {
    static InappPurchaseDelegate* delegate = nullptr;
    return delegate;
}

// The host receives a word, not the number: kind 3 travels as "line".
std::string shareAppName(int kind) {
    switch (kind) {
        case InterfaceJNI::kFacebook: return "facebook";
        case InterfaceJNI::kLine: return "line";
        default: return "twitter";
    }
}

}  // namespace

std::string InterfaceJNI::getOSVersion() {
    return callString(method("getOSVersion", "()Ljava/lang/String;"));
}

std::string InterfaceJNI::getUUID() {
    return callString(method("getUUID", "()Ljava/lang/String;"));
}

void InterfaceJNI::requestReview() {
    callVoid(method("requestReview", "()V"));
}

void InterfaceJNI::callSNSApp(const std::string& text, int kind, const std::string& imagePath) {
    // The signature lists one string type for each entry of the argument list, in the same order,
    // so the two must change together. The letter after the bracket is the result: V for none, Z
    // for a boolean.
    callVoid(method("callSNSApp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
             {text, shareAppName(kind), imagePath});
}

bool InterfaceJNI::saveScreenShot(const std::string& path) {
    return callBool(method("saveScreenShot", "(Ljava/lang/String;)Z"), {path});
}

// There is one slot, so a new delegate displaces the earlier one without telling it.
void InterfaceJNI::setDelegate(InappPurchaseDelegate* delegate) {
    purchaseDelegate() = delegate;
}

InappPurchaseDelegate* InterfaceJNI::getDelegate() {
    return purchaseDelegate();
}

void InterfaceJNI::buyPoint(const std::string& key) {
    if (const GoldPack* pack = findGoldPack(key)) {
        // The host is given the pack's `productId`, not the game's key. The way back uses the key
        // again, because `creditPurchase` looks the gold up by it.
        callVoid(method("requestPurchasing", "(Ljava/lang/String;)V"), {std::string(pack->productId)});
    }
}

void InterfaceJNI::requestAdMob() {
    callVoid(method("requestAdMob", "()V"));
}

void InterfaceJNI::requestAdColony() {
    callVoid(method("requestAdColony", "()V"));
}

bool InterfaceJNI::showUnityAd() {
    // The host's names for the ad calls differ from the ones here, so search for both when
    // changing one.
    return callBool(method("requestUnityAds", "()Z"));
}

void InterfaceJNI::showChartboostReward() {
    callVoid(method("requestChartboostReward", "()V"));
}

void InterfaceJNI::showChartboost() {
    callVoid(method("requestChartboost", "()V"));
}

void InterfaceJNI::initKamcord() {
    callVoid(method("initKamcord", "()V"));
}

void InterfaceJNI::recStartKamcord() {
    callVoid(method("recStartKamcord", "()V"));
}

void InterfaceJNI::recStopKamcord(const std::string& title) {
    callVoid(method("recStopKamcord", "(Ljava/lang/String;)V"), {title});
}

void InterfaceJNI::showViewKamcord() {
    callVoid(method("showViewKamcord", "()V"));
}

std::string InterfaceJNI::encodingBase64(const std::string& text) {
    return callString(method("encodingBase64", "(Ljava/lang/String;)Ljava/lang/String;"), {text});
}

std::string InterfaceJNI::decodingBase64(const std::string& text) {
    return callString(method("decodingBase64", "(Ljava/lang/String;)Ljava/lang/String;"), {text});
}

std::string InterfaceJNI::generatingSha256Str(const std::string& text) {
    // A SHA-256 digest is never empty, even for empty text, so an empty result means that the host
    // gave no answer.
    return callString(method("generatingSha256Str", "(Ljava/lang/String;)Ljava/lang/String;"), {text});
}

void InterfaceJNI::func1() {
    callVoid(method("func1", "()V"));
}

void InterfaceJNI::DisplayWebView() {
    callVoid(method("DisplayWebView", "()V"));
}

void InterfaceJNI::DeleteWebView() {
    callVoid(method("DeleteWebView", "()V"));
}

void InterfaceJNI::openPage(const std::string& url) {
    engine::host::messageBox(activity::kOpenPage, url);
}

void InterfaceJNI::submitScore(int experience) {
    // The value travels as decimal text in the body of the box: 1500 becomes "1500".
    engine::host::messageBox(activity::kSubmitScore, std::to_string(experience));
}

void InterfaceJNI::showLeaderboard() {
    engine::host::messageBox(activity::kShowLeaderboard, "");
}

}  // namespace vexhold
