/*
 * Prints with an explicit length, because a string view need not end in a zero byte.
 */
#include "engine/system/Log.h"

#include <cstdio>

namespace engine {

void logLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
