// The native methods through which the Java host answers the game. It calls them on the renderer's thread.
#include <jni.h>

#include "core/HostCallbacks.h"
#include "jni/JavaText.h"

using vexhold::jni::fromJava;
namespace callbacks = vexhold::callbacks;

extern "C" {

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_InAppPurchase_onSuccess(JNIEnv* env, jobject,
                                                                       jstring productId) {
    callbacks::onSuccess(fromJava(env, productId));
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_InAppPurchase_onCancel(JNIEnv*, jobject) {
    callbacks::onCancel();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_InAppPurchase_chkShowMap(JNIEnv*, jobject) {
    callbacks::chkShowMap();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_setReward(JNIEnv*, jobject) {
    callbacks::setReward();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_setRewardNG(JNIEnv*, jobject) {
    callbacks::setRewardNG();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_setReview(JNIEnv*, jobject) {
    callbacks::setReview();
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_setAdcolonyAvailable(JNIEnv*, jobject,
                                                                            jboolean available) {
    callbacks::setAdcolonyAvailable(available != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_setPoint(JNIEnv* env, jobject, jstring kind,
                                                                jstring amount) {
    callbacks::setPoint(fromJava(env, kind), fromJava(env, amount));
}

JNIEXPORT void JNICALL Java_jp_brantek_Vexhold_Vexhold_makeRewardInfoFile(JNIEnv* env, jobject, jstring appId,
                                                                          jstring reward, jstring value,
                                                                          jstring limit) {
    callbacks::makeRewardInfoFile(fromJava(env, appId), fromJava(env, reward), fromJava(env, value),
                                  fromJava(env, limit));
}

}  // extern "C"
