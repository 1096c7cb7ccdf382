#pragma once

#include <cstdio>
#include <string>

namespace vexhold::server {

/// Writes one line to standard error. Never pass it any part of a request: they carry keys and digests.
inline void logLine(const std::string& line) {
    std::fprintf(stderr, "server: %s\n", line.c_str());
}

}  // namespace vexhold::server
