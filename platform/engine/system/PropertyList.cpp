/*
 * Turns the first element inside an XML `plist` into a tree of named values. Scalars are kept as
 * text, and `number` converts them only when asked.
 */
#include "engine/system/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace engine {

struct PropertyListReader {
    static PropertyList parse(const tinyxml2::XMLElement& element, std::string key) {
        PropertyList result;
        result.name = std::move(key);
        const std::string_view kind = element.Name();
        if (kind == "dict" || kind == "array") {
            // A key precedes its value as a sibling: `a` followed by an integer 1 becomes a member
            // named "a" with the text "1". Elements of an array without keys get empty names.
            std::string nextKey;
            for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
                if (child->Name() == std::string_view("key")) {
                    nextKey = textOf(*child);
                } else {
                    result.members.push_back(parse(*child, nextKey));
                }
            }
        } else if (kind == "true" || kind == "false") {
            result.value = kind == "true" ? "1" : "0";
        } else if (kind == "data") {
            std::string encoded = textOf(element);
            // The encoded text may be wrapped and indented, whereas the decoder expects one line.
            std::erase_if(encoded, [](unsigned char c) { return std::isspace(c); });
            result.value = digest::fromBase64(encoded);
        } else {
            result.value = textOf(element);
        }
        return result;
    }

    static std::string textOf(const tinyxml2::XMLElement& element) {
        // An empty element has a null text, from which no string may be built.
        return element.GetText() ? element.GetText() : "";
    }
};

std::optional<PropertyList> PropertyList::read(const std::filesystem::path& file) {
    const auto bytes = files::read(file);
    tinyxml2::XMLDocument document;
    if (!bytes || document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const auto* list = document.FirstChildElement("plist");
    if (!list || !list->FirstChildElement()) return std::nullopt;
    return PropertyListReader::parse(*list->FirstChildElement(), "");
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Static, so the reference stays valid, and a further look-up in it finds nothing again.
    static const PropertyList nothing;
    // Where a key occurs twice, the first member wins.
    const auto found = std::ranges::find(members, key, &PropertyList::name);
    return found == members.end() ? nothing : *found;
}

double PropertyList::number(double fallback) const {
    double result = 0;
    // Only the start has to be a number: "12px" gives 12, while an empty text gives the fallback.
    // "inf" and "nan" parse too, but are turned down below.
    const bool read = std::from_chars(value.data(), value.data() + value.size(), result).ec == std::errc();
    return read && std::isfinite(result) ? result : fallback;
}

}  // namespace engine
