#pragma once

#include "core/Common.h"
#include "core/Pref.h"

namespace vexhold {

/// Whether the castle was last settled at least that long ago. False before its first visit.
inline bool loginIsOlderThan(double seconds) {
    constexpr std::size_t kDateTimeLength = 19;
    const std::string login = pref::login_time.get();
    return login.size() == kDateTimeLength && Common::pastTimeCheck(login) >= seconds;
}

}  // namespace vexhold
