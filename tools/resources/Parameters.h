#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vexhold::art {

/// The named values in force at one place of a drawing, and the small language that reads them:
/// placeholders, `if` conditions and `each` ranges. Anything malformed throws std::runtime_error.
class Parameters {
public:
    /// `get` turns to the palette, which must outlive these parameters, for names that are not set.
    explicit Parameters(const Parameters* palette = nullptr) : palette_(palette) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    bool has(std::string_view name) const { return values_.contains(name); }
    const std::string& get(std::string_view name) const;

    /// Replaces every `{name}`, `{name:modifier}` and `{=expression}`.
    std::string fill(std::string_view text) const;

    /// Whether all the blank-separated tests hold, as in "pose=2 kind!=1,4..6 level>3".
    bool satisfy(std::string_view condition) const;

    /// One copy of these parameters for every combination of "n=1..3,9 pose=1..2".
    std::vector<Parameters> each(std::string_view ranges) const;

private:
    std::string placeholder(std::string_view body) const;
    bool passes(std::string_view test) const;

    const Parameters* palette_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vexhold::art
