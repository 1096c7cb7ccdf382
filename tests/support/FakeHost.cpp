/*
 * Puts itself in as the host's backend when constructed and hands the place back to the previous
 * one when destroyed. A call is written down unless it is a digest routine, then answered from the
 * test's table, by the real routine, or by the previous backend, in that order.
 */
#include "support/FakeHost.h"

#include <fmt/format.h>

#include "engine/system/Digest.h"

namespace vexhold::test {
namespace {

using engine::host::Value;

std::string describe(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return "null";
}

using TextRoutine = std::string (*)(std::string_view);

TextRoutine textRoutine(std::string_view name) {
    if (name == "encodingBase64") return engine::digest::toBase64;
    if (name == "decodingBase64") return engine::digest::fromBase64;
    if (name == "generatingSha256Str") return engine::digest::sha256;
    return nullptr;
}

}  // namespace

FakeHost::FakeHost() : previous(engine::host::setBackend(this)) {}

// Nested fakes have to end in reverse order of creation, or a stale backend would be put back.
FakeHost::~FakeHost() {
    engine::host::setBackend(previous);
}

Value FakeHost::call(const engine::host::Method& method, std::span<const Value> arguments) {
    std::vector<std::string> texts;
    for (const Value& argument : arguments) texts.push_back(describe(argument));
    const TextRoutine routine = textRoutine(method.name);
    if (!routine) calls.push_back(fmt::format("{}({})", method.name, fmt::join(texts, ", ")));

    // An entry with an empty value still counts as found, so it ends the search here and nothing
    // further is asked.
    if (const auto answer = answers.find(method.name); answer != answers.end()) return answer->second;
    if (routine) return routine(texts.at(0));
    return previous ? previous->call(method, arguments) : Value{};
}

void FakeHost::messageBox(const std::string& title, const std::string& message) {
    calls.push_back(fmt::format("{}({})", title, message));
}

}  // namespace vexhold::test
