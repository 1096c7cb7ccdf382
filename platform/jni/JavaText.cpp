#include "jni/JavaText.h"

namespace vexhold::jni {
namespace {

constexpr jint kLocalReferences = 8;

jobject makeString(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jclass type = env->FindClass("java/lang/String");
    if (!type) return nullptr;
    const jstring charset = env->NewStringUTF("UTF-8");
    if (!charset) return nullptr;
    const jbyteArray bytes = env->NewByteArray(size);
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
}

std::string readString(JNIEnv* env, jstring text) {
    const jstring charset = env->NewStringUTF("UTF-8");
    if (clearException(env)) return {};
    const jmethodID getBytes =
        env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (clearException(env)) return {};
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace

jstring toJava(JNIEnv* env, const std::string& text) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    return static_cast<jstring>(env->PopLocalFrame(makeString(env, text)));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    std::string result = readString(env, text);
    env->PopLocalFrame(nullptr);
    return result;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace vexhold::jni
