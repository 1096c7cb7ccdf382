#pragma once

#include <jni.h>

#include <string>

/// Text across the JNI boundary. JNI's own "UTF" functions speak a dialect that mangles characters beyond
/// the basic plane and cannot carry a zero byte, so Java's real UTF-8 codec does the work.
namespace vexhold::jni {

/// A local reference, or null with an exception pending.
jstring toJava(JNIEnv* env, const std::string& text);

/// A null string is the empty text.
std::string fromJava(JNIEnv* env, jstring text);

/// Clears a pending Java exception and says whether there was one.
bool clearException(JNIEnv* env);

}  // namespace vexhold::jni
