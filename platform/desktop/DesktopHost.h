#pragma once

#include <functional>
#include <string>

#include "engine/system/Host.h"

namespace vexhold::desktop {

/// The ways out to the rest of the desktop. Those left empty are only logged.
struct Outlets {
    std::function<void(const std::string& url)> openPage;
    std::function<void(const std::string& text)> copyText;
    std::function<void(const std::string& title, const std::string& message)> showMessage;
};

/// Answers the calls that a phone's activity would. There is no store and no ad network here, so a
/// purchase or a rewarded video succeeds on the next frame, free, through the callbacks that a phone uses.
/// It is the engine's host for as long as it lives.
class DesktopHost : public engine::host::Backend {
public:
    DesktopHost(bool shortScreen, Outlets outlets);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    engine::host::Value call(const engine::host::Method& method,
                             std::span<const engine::host::Value> arguments) override;
    void messageBox(const std::string& title, const std::string& message) override;

private:
    bool shortScreen;
    Outlets outlets;
    engine::host::Backend* previous;
};

}  // namespace vexhold::desktop
