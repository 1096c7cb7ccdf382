/*
 * Derives the ID shown to others and judges a name, stopping at its first fault.
 */
#include "startup/Player.h"

#include <fmt/core.h>

#include "core/Common.h"
#include "core/PlayerId.h"
#include "core/Pref.h"

namespace vexhold {

std::string playerId() {
    // Unsigned arithmetic wraps rather than overflows, whatever number is stored; the result is
    // lowercase hex.
    return fmt::format("{:x}", unsigned{kPlayerIdBase} - static_cast<unsigned>(pref::uid.get()));
}

NameFault checkName(std::string_view name) {
    constexpr int kLongestName = 8;
    if (name.empty()) return NameFault::Empty;
    if (Common::strlen_utf8(name) > kLongestName) return NameFault::TooLong;
    if (name.find_first_of("%;:'\"?&!,") != std::string_view::npos) return NameFault::Symbol;
    return NameFault::None;
}

}  // namespace vexhold
