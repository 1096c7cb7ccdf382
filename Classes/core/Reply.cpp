/*
 * Splits a response body into comma-separated fields once, on construction. The readers all go
 * through text, which turns a missing field into an empty string, so a failed exchange reads as
 * empty throughout.
 */
#include "core/Reply.h"

#include <cstdlib>

#include "core/Common.h"
#include "engine/system/HttpClient.h"

namespace vexhold {

Reply::Reply(const engine::http::Response& response) : succeeded(response.succeeded) {
    if (!succeeded) return;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A mark left in place would stick to the status field and keep it from parsing as a number.
    whole = response.body.substr(response.body.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    fields = Common::split(whole, ',');
}

bool Reply::accepted() const {
    const std::string status = text(0);
    char* end = nullptr;
    const long value = std::strtol(status.c_str(), &end, 10);
    // When no number can be read, end stays at the start: an empty status or "<html>" is refused,
    // while "0" passes.
    return end != status.c_str() && value >= 0;
}

std::string Reply::text(std::size_t field) const {
    return field < fields.size() ? fields[field] : std::string();
}

int Reply::integer(std::size_t field) const {
    return Common::toInteger(text(field));
}

double Reply::number(std::size_t field) const {
    return Common::toDouble(text(field));
}

std::string Reply::key(std::size_t field) const {
    constexpr std::size_t kLongestKey = 1024;
    return text(field).size() <= kLongestKey ? text(field) : std::string();
}

// For mode 7, a body of "7,999," matches, but a name in the third field makes it an ordinary
// reply.
bool Reply::namesNobody(int mode) const {
    return integer(0) == mode && integer(1) == kNobody && text(2).empty();
}

}  // namespace vexhold
