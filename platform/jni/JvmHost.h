#pragma once

#include <jni.h>

#include "engine/system/Host.h"

namespace vexhold::jni {

/// Carries the game's calls to static methods of the Java host. A method that is absent or throws gives
/// the empty value. Message boxes go to the activity's `showMessageBox(String title, String message)`.
class JvmHost : public engine::host::Backend {
public:
    explicit JvmHost(JavaVM* vm) : vm(vm) {}

    engine::host::Value call(const engine::host::Method& method,
                             std::span<const engine::host::Value> arguments) override;
    void messageBox(const std::string& title, const std::string& message) override;

private:
    JavaVM* vm;
};

}  // namespace vexhold::jni
