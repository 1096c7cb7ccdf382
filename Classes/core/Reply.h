#pragma once

#include <string>
#include <vector>

namespace engine::http {
struct Response;
}

namespace vexhold {

/// The game server's answer: a list of fields separated by commas, of which the first is the status.
/// Whatever came back, reading it is safe: a field that is not there is empty, and reads as 0.
class Reply {
public:
    /// The user number in a reply that names no player.
    static constexpr int kNobody = 999;

    explicit Reply(const engine::http::Response& response);

    /// Whether the exchange itself succeeded. A failed one has no body.
    bool arrived() const { return succeeded; }
    /// Whether the status is a number and not negative. An error page is no number.
    bool accepted() const;

    /// All of the text, without a byte-order mark.
    const std::string& body() const { return whole; }
    std::size_t size() const { return fields.size(); }
    std::string text(std::size_t field) const;
    int integer(std::size_t field) const;
    double number(std::size_t field) const;
    /// A check key, or nothing when it is so long that no request carrying it would be read.
    std::string key(std::size_t field) const;

    /// The reply of modes 7, 11, 22 and 26 that stands for "no such player".
    bool namesNobody(int mode) const;

private:
    bool succeeded;
    std::string whole;
    std::vector<std::string> fields;
};

}  // namespace vexhold
