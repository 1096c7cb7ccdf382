#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/system/Host.h"

namespace vexhold::test {

/// The host for as long as it lives. It records what the game asks of it and answers as a test tells it
/// to. Other calls go on to the host it replaced, if any; without one, Base64 and SHA-256 are real and the
/// remaining methods are absent.
class FakeHost : public engine::host::Backend {
public:
    FakeHost();
    ~FakeHost() override;
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// Calls as "method(first, second)" and message boxes as "title(message)", oldest first. Base64 and
    /// SHA-256 are left out, since every guarded write uses them.
    std::vector<std::string> calls;

    /// Results by method name. An empty value makes the method absent.
    std::map<std::string, engine::host::Value, std::less<>> answers;

    engine::host::Value call(const engine::host::Method& method,
                             std::span<const engine::host::Value> arguments) override;
    void messageBox(const std::string& title, const std::string& message) override;

private:
    engine::host::Backend* previous;
};

}  // namespace vexhold::test
