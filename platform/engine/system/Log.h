#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

/// Writes one line to standard error. Any thread may call it.
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
