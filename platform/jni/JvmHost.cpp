#include "jni/JvmHost.h"

#include <array>
#include <vector>

#include "core/HostActivity.h"
#include "engine/system/Log.h"
#include "jni/JavaText.h"

namespace vexhold::jni {
namespace {

using engine::host::Method;
using engine::host::Value;

constexpr jint kLocalReferences = 16;

jvalue toArgument(JNIEnv* env, const Value& value) {
    jvalue argument{.l = nullptr};
    if (const auto* flag = std::get_if<bool>(&value)) argument.z = *flag;
    if (const auto* number = std::get_if<int>(&value)) argument.i = *number;
    if (const auto* text = std::get_if<std::string>(&value)) argument.l = toJava(env, *text);
    return argument;
}

Value invoke(JNIEnv* env, const Method& method, std::span<const Value> values) {
    const jclass type = env->FindClass(std::string(method.className).c_str());
    if (clearException(env)) return {};
    const jmethodID id =
        env->GetStaticMethodID(type, std::string(method.name).c_str(), std::string(method.signature).c_str());
    if (clearException(env)) return {};

    std::vector<jvalue> arguments;
    for (const Value& value : values) {
        arguments.push_back(toArgument(env, value));
        if (clearException(env)) return {};
    }

    Value result;
    jobject text = nullptr;
    switch (method.signature.back()) {
        case 'V': env->CallStaticVoidMethodA(type, id, arguments.data()); break;
        case 'Z': result = env->CallStaticBooleanMethodA(type, id, arguments.data()) != JNI_FALSE; break;
        default: text = env->CallStaticObjectMethodA(type, id, arguments.data());
    }
    if (clearException(env)) {
        engine::log("the host's {} threw an exception", method.name);
        return {};
    }
    if (text) result = fromJava(env, static_cast<jstring>(text));
    return result;
}

}  // namespace

Value JvmHost::call(const Method& method, std::span<const Value> arguments) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return {};
    // The frame takes the class, the arguments and the result with it when it is popped.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        clearException(env);
        return {};
    }
    Value result = invoke(env, method, arguments);
    env->PopLocalFrame(nullptr);
    return result;
}

void JvmHost::messageBox(const std::string& title, const std::string& message) {
    call(activity::method("showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"),
         std::array<Value, 2>{title, message});
}

}  // namespace vexhold::jni
