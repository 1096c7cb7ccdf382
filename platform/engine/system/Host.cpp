/*
 * Forwards calls to the one installed back end and unpacks its variant reply into the type the
 * caller asked for.
 */
#include "engine/system/Host.h"

#include <utility>

namespace engine::host {
namespace {

Backend*& installed() {
    static Backend* backend = nullptr;
    return backend;
}

template <class Result>
Result call(const Method& method, std::initializer_list<Value> arguments) {
    if (!installed()) return {};
    // The span only views the caller's list, which lives no longer than this call.
    const Value value = installed()->call(method, {arguments.begin(), arguments.size()});
    // Nothing is converted: an int 1 in reply to `callBool` is not a bool, so the result is false.
    const Result* result = std::get_if<Result>(&value);
    return result ? *result : Result{};
}

}  // namespace

// Returning the previous back end lets a caller put it back afterwards.
Backend* setBackend(Backend* backend) {
    return std::exchange(installed(), backend);
}

void callVoid(const Method& method, std::initializer_list<Value> arguments) {
    call<std::monostate>(method, arguments);
}

bool callBool(const Method& method, std::initializer_list<Value> arguments) {
    return call<bool>(method, arguments);
}

std::string callString(const Method& method, std::initializer_list<Value> arguments) {
    return call<std::string>(method, arguments);
}

void messageBox(const std::string& title, const std::string& message) {
    if (installed()) installed()->messageBox(title, message);
}

}  // namespace engine::host
