#pragma once

#include <string_view>

namespace vexhold::art {

class Parameters;

/// The number that the whole text spells; throws std::runtime_error otherwise.
double toNumber(std::string_view text);

/// Works out `+ - * / %`, brackets, parameters and the functions listed in resources/art/README.md.
double evaluate(std::string_view expression, const Parameters& parameters);

}  // namespace vexhold::art
