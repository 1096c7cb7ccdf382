/*
 * Loads every XML file under a folder and turns its declarations into finished pictures. A first
 * pass indexes pieces, definitions, palette values and sheets, and a second draws the pictures, so
 * the order of files does not matter for what a picture refers to. Repetition and cases multiply
 * one element into several parameter sets, each of which ends as one picture in the map. The
 * indexes point into the parsed documents, which the catalogue therefore keeps.
 */
#include "resources/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace vexhold::art {
namespace {

namespace fs = std::filesystem;

// TinyXML returns null for an absent attribute, which must not reach a string constructor.
std::string required(const Element& element, const char* name) {
    if (const char* value = element.Attribute(name)) return value;
    throw std::runtime_error(fmt::format("<{}> lacks '{}'", element.Name(), name));
}

// Gives one parameter set per repetition, on top of those passed in. The condition is tested on
// each set separately, so it can drop some turns and keep others.
std::vector<Parameters> turns(const Element& element, const Parameters& parameters) {
    const char* ranges = element.Attribute("each");
    auto all = parameters.each(ranges ? ranges : "");
    if (const char* condition = element.Attribute("if")) {
        std::erase_if(all, [&](const Parameters& turn) { return !turn.satisfy(condition); });
    }
    return all;
}

// The address of the element is stored, not a copy. An id can be taken once per index, across all
// files.
void index(ElementsById& elements, const Element& element) {
    const std::string id = required(element, "id");
    if (!elements.emplace(id, &element).second)
        throw std::runtime_error(fmt::format("'{}' is defined twice", id));
}

/// Visits the top-level elements of a file, and adds the place to whatever goes wrong.
void visit(const fs::path& file, const tinyxml2::XMLDocument& document, const auto& visitor) {
    for (auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        try {
            visitor(*element);
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("{}:{}: {}", file.string(), element->GetLineNum(), error.what()));
        }
    }
}

}  // namespace

Catalogue::Catalogue(const fs::path& folder) {
    // Directory iteration has no fixed order. The set sorts the paths, so files are handled in the
    // same order each time, and the second pass can walk it in step with the documents.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    for (const auto& file : files) {
        // A list does not move its elements when it grows, so the pointers held by the indexes
        // stay valid.
        auto& document = documents_.emplace_back();
        if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), document.ErrorStr()));
        }
        visit(file, document, [this](const Element& element) { declare(element); });
    }
    // Pictures come second, since they may use the pieces of any file.
    auto document = documents_.begin();
    for (const auto& file : files) {
        visit(file, *document++, [this](const Element& element) {
            if (element.Name() == std::string_view("picture")) draw(element);
        });
    }
}

void Catalogue::declare(const Element& element) {
    const std::string_view tag = element.Name();
    if (tag == "piece") {
        index(pieces_, element);
    } else if (tag == "defs") {
        for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            index(definitions_, *child);
        }
    } else if (tag == "palette") {
        assignAttributes(element, palette_);
    } else if (tag == "sheet") {
        for (const auto& turn : turns(element, Parameters())) {
            // A repeated sheet element declares one sheet per turn. A missing `downloaded`
            // attribute counts as false.
            downloadedBySheet_[turn.fill(required(element, "name"))] = element.BoolAttribute("downloaded");
        }
    } else if (tag != "picture") {
        // Pictures are let through without action here, since the second pass handles them.
        throw std::runtime_error(fmt::format("unknown element <{}>", tag));
    }
}

// Cases multiply with the turns of the picture: three turns and two cases of two turns each give 3
// * 2 * 2 = 12 pictures. Without a case, each turn gives one.
void Catalogue::draw(const Element& picture) {
    for (const auto& turn : turns(picture, Parameters(&palette_))) {
        const Element* row = picture.FirstChildElement("case");
        if (!row) add(picture, turn);
        for (; row; row = row->NextSiblingElement("case")) {
            for (auto parameters : turns(*row, turn)) {
                // The values go into this turn's own copy and are set before `add`, which is what
                // lets a case win over the attribute of the same name on the picture.
                assignAttributes(*row, parameters);
                add(picture, std::move(parameters));
            }
        }
    }
}

void Catalogue::add(const Element& element, Parameters parameters) {
    Picture picture;
    std::string size;
    // The picture's other attributes are parameters, unless one of its cases has set them.
    for (auto* a = element.FirstAttribute(); a; a = a->Next()) {
        const std::string name = a->Name();
        if (name == "name") {
            picture.name = parameters.fill(a->Value());
        } else if (name == "sheet") {
            picture.sheet = parameters.fill(a->Value());
        } else if (name == "size") {
            size = parameters.fill(a->Value());
        } else if (name != "each" && name != "if" && !parameters.has(name)) {
            // Attributes are filled in the order they are written, so one can use the value of
            // another that stands before it.
            parameters.set(name, parameters.fill(a->Value()));
        }
    }
    if (picture.name.empty()) throw std::runtime_error("a picture needs a name");
    // Both numbers must be read: `64x48` gives 64 and 48, while `64` alone matches just one and is
    // refused.
    if (std::sscanf(size.c_str(), "%dx%d", &picture.width, &picture.height) != 2 || picture.width <= 0 ||
        picture.height <= 0) {
        throw std::runtime_error(fmt::format("bad size '{}'", size));
    }
    // These three values are accepted without a sheet element that declares them.
    const bool loose =
        picture.sheet == kShippedFile || picture.sheet == kDownloadedFile || picture.sheet == kUniversalFile;
    if (!loose && !isSheet(picture.sheet))
        throw std::runtime_error(fmt::format("unknown sheet '{}'", picture.sheet));
    if (pictures_.contains(picture.name)) {
        throw std::runtime_error(fmt::format("'{}' is drawn twice", picture.name));
    }
    // Expansion waits until all attributes are read, since the pieces may need any of the
    // parameters.
    picture.svg =
        Expander(pieces_, definitions_).document(element, parameters, picture.width, picture.height);
    pictures_[picture.name] = picture;
}

}  // namespace vexhold::art
