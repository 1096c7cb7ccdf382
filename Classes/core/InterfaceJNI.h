#pragma once

#include <string>

namespace vexhold {

class InappPurchaseDelegate;

/// The game's calls into the host activity, which fronts the device, the store, the ad networks and the
/// social apps. A method that the host lacks does nothing and gives the empty text or false. What the host
/// answers later arrives through core/HostCallbacks.h.
class InterfaceJNI {
public:
    InterfaceJNI() = delete;

    /// The `kind` of a share. Any other number also means Twitter.
    enum ShareApp { kTwitter = 1, kFacebook = 2, kLine = 3 };

    static std::string getOSVersion();
    static std::string getUUID();
    static void requestReview();

    static void callSNSApp(const std::string& text, int kind, const std::string& imagePath = "");
    /// True when the host has put the PNG file into the photo gallery.
    static bool saveScreenShot(const std::string& path);

    /// The delegate is not owned; null withdraws it.
    static void setDelegate(InappPurchaseDelegate* delegate);
    static InappPurchaseDelegate* getDelegate();
    /// Starts the purchase of a pack of core/GoldPacks.h. An unknown key does nothing.
    static void buyPoint(const std::string& key);

    static void requestAdMob();
    static void requestAdColony();
    /// True when the host has started a video.
    static bool showUnityAd();
    static void showChartboostReward();
    static void showChartboost();

    static void initKamcord();
    static void recStartKamcord();
    static void recStopKamcord(const std::string& title);
    static void showViewKamcord();

    static std::string encodingBase64(const std::string& text);
    static std::string decodingBase64(const std::string& text);
    static std::string generatingSha256Str(const std::string& text);

    static void func1();
    static void DisplayWebView();
    static void DeleteWebView();

    // These three travel as message boxes.
    static void openPage(const std::string& url);
    static void submitScore(int experience);
    static void showLeaderboard();
};

}  // namespace vexhold
