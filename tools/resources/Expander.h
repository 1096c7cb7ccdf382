#pragma once

#include <tinyxml2.h>

#include <map>
#include <string>

#include "resources/Parameters.h"

namespace vexhold::art {

using Element = tinyxml2::XMLElement;
using ElementsById = std::map<std::string, const Element*>;

/// Sets a parameter for each attribute of the element, in order, so that one may use those before it.
void assignAttributes(const Element& element, Parameters& parameters);

/// Turns the body of one picture into plain SVG: it resolves `put`, `slot`, `repeat`, `let`, conditions and
/// placeholders, and copies in the shared definitions that the result refers to.
class Expander {
public:
    Expander(const ElementsById& pieces, const ElementsById& definitions)
        : pieces_(pieces), definitions_(definitions) {}

    std::string document(const Element& picture, const Parameters& parameters, int width, int height);

private:
    /// A `put` being drawn, and what its children see when the piece asks for them.
    struct Call {
        const Element& put;
        const Parameters& parameters;
        const Call* outer;
    };

    void children(const Element& parent, const Parameters& parameters, const Call* call);
    void element(const Element& element, const Parameters& parameters, const Call* call);
    void put(const Element& put, const Parameters& parameters, const Call* call);
    void openPlacement(const Element& put, const Parameters& parameters);
    void appendDefinitions(const Parameters& parameters);

    const ElementsById& pieces_;
    const ElementsById& definitions_;
    std::string svg_;
    int puts_ = 0;
    int depth_ = 0;
};

}  // namespace vexhold::art
