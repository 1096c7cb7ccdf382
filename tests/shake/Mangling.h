#pragma once

#include <random>
#include <span>
#include <string>

namespace vexhold::test {

/// One way to spoil a server's reply. Most leave the status alone, or the game would read no further.
struct Mangling {
    const char* name;
    std::string (*spoil)(const std::string& reply, std::mt19937& dice);
};

std::span<const Mangling> manglings();

}  // namespace vexhold::test
