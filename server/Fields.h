#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexhold::server {

/// A request that we will not carry out. The reason is one word, and never holds any of the request.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const char* reason = "malformed");

/// Splits at every separator, keeping empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

/// The percent-decoded value of one `name=value` of a request body; a missing one is refused. Unlike a web
/// form's, a value keeps its "+" and "=": the game sends player names unencoded.
std::string formValue(std::string_view body, std::string_view name);

/// Refuses what cannot be a device identifier or could not be sent back in a reply.
std::string checkedUuid(std::string uuid);

/// Reads a separated list from left to right, refusing any field that is missing or not of its kind.
class Fields {
public:
    Fields(std::string_view list, char separator) : fields_(split(list, separator)) {}

    std::string text();
    int integer(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max());
    /// A position on a floor, in the digits it came in.
    std::string coordinate();
    /// A player name by the game's own rules.
    std::string name();
    /// Refuses a list that holds more than was read.
    void finish() const { require(next_ == fields_.size()); }

private:
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

}  // namespace vexhold::server
