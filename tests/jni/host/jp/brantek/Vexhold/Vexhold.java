package jp.brantek.Vexhold;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.util.ArrayList;
import java.util.Base64;
import java.util.List;

/** A host activity that notes what it is asked. It lacks func1, has no device identifier and cannot list apps. */
final class Vexhold {
    static final List<String> calls = new ArrayList<>();

    native void setReward();
    native void setRewardNG();
    native void setReview();
    native void setAdcolonyAvailable(boolean available);
    native void setPoint(String kind, String amount);
    native void makeRewardInfoFile(String appId, String reward, String value, String limit);

    static String encodingBase64(String text) { return Base64.getEncoder().encodeToString(text.getBytes(UTF_8)); }
    static String decodingBase64(String text) { return new String(Base64.getDecoder().decode(text), UTF_8); }

    static String getOSVersion() { note(); return "4.4.2"; }
    static String getUUID() { note(); return null; }
    static void requestReview() { note(); }
    static void callSNSApp(String text, String app, String image) { note(text, app, image); }
    static boolean saveScreenShot(String path) { note(path); return true; }
    static void requestPurchasing(String product) { note(product); }
    static void requestAdMob() { note(); }
    static void requestAdColony() { note(); }
    static boolean requestUnityAds() { note(); return false; }
    static void requestChartboostReward() { note(); }
    static void requestChartboost() { note(); }
    static void initKamcord() { note(); }
    static void recStartKamcord() { note(); }
    static void recStopKamcord(String title) { note(title); }
    static void showViewKamcord() { note(); }
    static String generatingSha256Str(String text) { note(text); return "digest of " + text; }
    static void DisplayWebView() { note(); }
    static void DeleteWebView() { note(); }
    static boolean checkApplist(String app) { note(app); throw new SecurityException(); }
    static void GBMsendUserId(int uid) { note(uid); }
    static void GBMsendLoginCnt(int count) { note(count); }
    static void GBMsendAppId(String app) { note(app); }
    static void GBMsendEventId(String event) { note(event); }
    static void GBMsendPush(int on) { note(on); }
    static void showMessageBox(String title, String message) { note(title, message); }

    private static void note(Object... arguments) {
        calls.add(new Throwable().getStackTrace()[1].getMethodName() + List.of(arguments));
    }
}
