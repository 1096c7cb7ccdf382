/*
 * Walks a picture's XML tree and appends SVG text to one growing string, svg_. children() goes
 * over the nodes, element() decides what a tag means, and put() draws a named piece by calling
 * children() again, so the three recurse into one another. Parameters travel down by reference and
 * are copied where a scope adds values, while a chain of Call records leads a slot back to the put
 * that asked for the piece. Shared definitions come last, since they are found by searching the
 * text already written.
 */
#include "resources/Expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace vexhold::art {
namespace {

constexpr int kDeepestNesting = 40;

// These steer an element; they never become parameters.
constexpr std::array<std::string_view, 4> kDirectives{"id", "piece", "if", "each"};
constexpr std::array<std::string_view, 6> kPlacements{"x", "y", "scale", "rotate", "flip", "opacity"};

bool isParameter(std::string_view name) {
    return !std::ranges::count(kDirectives, name) && !std::ranges::count(kPlacements, name);
}

// tinyxml2 hands out decoded text, so these characters need their entities back. The quote matters
// because attributes are written between double quotes.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

// A missing and an empty attribute both take the fallback, which is filled like any other text.
std::string attribute(const Element& element, const char* name, const Parameters& parameters,
                      const char* fallback = "") {
    const char* text = element.Attribute(name);
    return parameters.fill(text && *text ? text : fallback);
}

}  // namespace

void assignAttributes(const Element& element, Parameters& parameters) {
    for (auto* a = element.FirstAttribute(); a; a = a->Next()) {
        if (isParameter(a->Name())) parameters.set(a->Name(), parameters.fill(a->Value()));
    }
}

std::string Expander::document(const Element& picture, const Parameters& parameters, int width, int height) {
    svg_ =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="0 0 {} {}" stroke-linejoin="round" stroke-linecap="round" )"
                    R"(font-family="Noto Sans CJK TC" font-weight="bold">)",
                    width, height);
    children(picture, parameters, nullptr);
    appendDefinitions(parameters);
    return svg_ + "</svg>";
}

void Expander::children(const Element& parent, const Parameters& parameters, const Call* call) {
    for (auto* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (const auto* child = node->ToElement()) {
            if (const char* ranges = child->Attribute("each")) {
                // The child's own `if` is tested in element(), once a turn, so it can read the
                // loop's values.
                for (const auto& turn : parameters.each(ranges)) element(*child, turn, call);
            } else {
                element(*child, parameters, call);
            }
        } else if (node->ToText()) {
            svg_ += escaped(parameters.fill(node->Value()));
        }
    }
}

void Expander::element(const Element& element, const Parameters& parameters, const Call* call) {
    const std::string_view tag = element.Name();
    const char* condition = element.Attribute("if");
    if (tag == "case" || (condition && !parameters.satisfy(condition))) return;

    if (tag == "put") {
        put(element, parameters, call);
    } else if (tag == "slot") {
        // Slot content is drawn with the caller's parameters, not the piece's, and with the outer
        // call, so a slot within that content belongs to the piece around the put. Outside a
        // piece, call is null and nothing is drawn.
        if (call) children(call->put, call->parameters, call->outer);
    } else if (tag == "repeat" || tag == "let") {
        // Both tags only open a scope; the repeating comes from `each` in children().
        Parameters inner = parameters;
        assignAttributes(element, inner);
        children(element, inner, call);
    } else {
        svg_ += fmt::format("<{}", tag);
        for (auto* a = element.FirstAttribute(); a; a = a->Next()) {
            const std::string_view name = a->Name();
            if (name == "if" || name == "each") continue;
            svg_ += fmt::format(R"( {}="{}")", name, escaped(parameters.fill(a->Value())));
        }
        svg_ += '>';
        children(element, parameters, call);
        svg_ += fmt::format("</{}>", tag);
    }
}

void Expander::put(const Element& put, const Parameters& parameters, const Call* call) {
    const std::string id = attribute(put, "piece", parameters);
    // An optional part, such as "hat.{hat}", is left off by naming it "none".
    if (id == "none" || id.ends_with(".none")) return;
    const auto found = pieces_.find(id);
    if (found == pieces_.end()) throw std::runtime_error(fmt::format("unknown piece '{}'", id));
    if (++depth_ > kDeepestNesting) throw std::runtime_error("pieces nest without end");

    try {
        Parameters inner = parameters;
        for (auto* a = put.FirstAttribute(); a; a = a->Next()) {
            // Filled from the caller's values rather than from inner, so the arguments a={b} and
            // b={a} swap the two, whatever their order.
            if (isParameter(a->Name())) inner.set(a->Name(), parameters.fill(a->Value()));
        }
        for (auto* a = found->second->FirstAttribute(); a; a = a->Next()) {
            // The piece's own attributes are defaults. They give way to the put's arguments and to
            // values inherited from the caller, but win over the palette, because has() sees only
            // values set directly. Filling from inner lets a default use the arguments and the
            // defaults before it.
            if (isParameter(a->Name()) && !inner.has(a->Name())) inner.set(a->Name(), inner.fill(a->Value()));
        }
        // puts_ is not reset between documents or pieces, so a piece drawn twice can build
        // different ids from its uid.
        inner.set("uid", fmt::format("u{}", ++puts_));

        const Call here{put, parameters, call};
        openPlacement(put, parameters);
        children(*found->second, inner, &here);
        svg_ += "</g>";
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", id, error.what()));
    }
    --depth_;
}

void Expander::openPlacement(const Element& put, const Parameters& parameters) {
    const std::string flip = attribute(put, "flip", parameters);
    const auto sign = [&](char axis) { return flip.find(axis) == std::string::npos ? 1 : -1; };
    // SVG applies the rightmost transform first: flip, scale, rotate, then move. With x=100,
    // scale=2 and flip=x, the point (10, 0) goes to -10, then -20, and lands at 80. The group
    // stays open for put() to close.
    svg_ += fmt::format(
        R"svg(<g transform="translate({} {}) rotate({}) scale({}) scale({} {})" opacity="{}">)svg",
        attribute(put, "x", parameters, "0"), attribute(put, "y", parameters, "0"),
        attribute(put, "rotate", parameters, "0"), attribute(put, "scale", parameters, "1"), sign('x'),
        sign('y'), attribute(put, "opacity", parameters, "1"));
}

// Only the definitions in use are copied, so that editing one redraws only the pictures that show it.
void Expander::appendDefinitions(const Parameters& parameters) {
    std::set<std::string> copied;
    svg_ += "<defs>";
    // The search runs over text that grows inside the loop, so a definition used only by another
    // definition is found too. The set of copied ids stops repeats and circular references.
    // Colours such as #fff also match, but are passed over unless a definition has that id.
    for (size_t at = svg_.find('#'); at != std::string::npos; at = svg_.find('#', at + 1)) {
        const std::string id = svg_.substr(at + 1, svg_.find_first_of(")\"", at) - at - 1);
        const auto found = definitions_.find(id);
        if (found != definitions_.end() && copied.insert(id).second)
            element(*found->second, parameters, nullptr);
    }
    svg_ += "</defs>";
}

}  // namespace vexhold::art
