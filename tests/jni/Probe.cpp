// The game makes its calls to the host from screens all over it. This library makes them all at once.
#include <fmt/format.h>

#include <array>

#include "core/GrowthBeatManager.h"
#include "core/InterfaceJNI.h"
#include "jni/JavaText.h"
#include "jni/JvmHost.h"

using namespace vexhold;

// Runs each call on a real JVM and hands the answers back as one string with "|" between them, so
// the Java caller can check them in a single comparison. The calls before the array give nothing
// back here.
extern "C" JNIEXPORT jstring JNICALL Java_jp_brantek_Vexhold_HostTest_callEverything(JNIEnv* env, jclass,
                                                                                     jstring javaText) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    jni::JvmHost host(vm);
    // The backend is a plain pointer to a local object, so it has to be cleared again before this
    // function returns.
    engine::host::setBackend(&host);
    const std::string text = jni::fromJava(env, javaText);

    InterfaceJNI::requestReview();
    InterfaceJNI::callSNSApp(text, InterfaceJNI::kLine, "a.png");
    InterfaceJNI::buyPoint("g2000");
    InterfaceJNI::requestAdMob();
    InterfaceJNI::requestAdColony();
    InterfaceJNI::showChartboostReward();
    InterfaceJNI::showChartboost();
    InterfaceJNI::initKamcord();
    InterfaceJNI::recStartKamcord();
    // A lone 0xFF byte is never valid UTF-8, so this call passes malformed text.
    InterfaceJNI::recStopKamcord("\xff");
    InterfaceJNI::showViewKamcord();
    InterfaceJNI::func1();
    InterfaceJNI::DisplayWebView();
    InterfaceJNI::DeleteWebView();
    InterfaceJNI::submitScore(42);
    GrowthBeatManager::sendUserId(7);
    GrowthBeatManager::sendLoginCnt(-1);
    GrowthBeatManager::sendAppId("app");
    GrowthBeatManager::sendEventId("toppage");
    GrowthBeatManager::setPushNotification(true);
    // Enough calls for a leak of local references to draw the JVM's warning.
    for (int call = 0; call < 100; ++call) InterfaceJNI::encodingBase64(text);

    // Every element must be a std::string for the array's type to be deduced, hence
    // std::to_string. A braced list is evaluated from left to right, which fixes the order of
    // these calls. The last one sends a trailing NUL through Base64 and back.
    const std::array results{InterfaceJNI::getOSVersion(),
                             InterfaceJNI::getUUID(),
                             std::to_string(InterfaceJNI::saveScreenShot("b.png")),
                             std::to_string(InterfaceJNI::showUnityAd()),
                             InterfaceJNI::generatingSha256Str(text),
                             std::to_string(GrowthBeatManager::checkApplist("other")),
                             InterfaceJNI::decodingBase64(InterfaceJNI::encodingBase64(text + '\0'))};
    engine::host::setBackend(nullptr);
    return jni::toJava(env, fmt::format("{}", fmt::join(results, "|")));
}
