#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Asking for what is not there gives an empty value, so that look-ups
/// can be chained: `list["frames"]["bg.png"]["width"].number()`.
class PropertyList {
public:
    /// Nothing when the file cannot be read or is not a property list.
    static std::optional<PropertyList> read(const std::filesystem::path& file);

    const PropertyList& operator[](std::string_view key) const;
    /// The members of a dictionary, or the elements of an array.
    const std::vector<PropertyList>& items() const { return members; }
    /// Its key in the dictionary that holds it.
    const std::string& key() const { return name; }

    /// A string, or the decoded bytes of <data>.
    const std::string& text() const { return value; }
    /// A finite number, else the fallback. True is 1 and false is 0.
    double number(double fallback = 0) const;

private:
    friend struct PropertyListReader;

    std::string name;
    std::string value;
    std::vector<PropertyList> members;
};

}  // namespace engine
