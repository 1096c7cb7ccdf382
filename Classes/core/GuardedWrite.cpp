#include "core/GuardedWrite.h"

#include <algorithm>
#include <array>

#include "core/Common.h"

namespace vexhold {

namespace {

struct Operations {
    bool (*check)();
    void (*seal)();
};

constexpr Operations kOperations[] = {
    {Common::isValidStateUserInfo, Common::changeStateUserInfo},
    {Common::isValidStateBattleInfo, Common::changeStateBattleInfo},
    {Common::isValidStateParam, Common::changeStateParam},
};

/// How many scopes of each copy are open. A scope's callees open scopes of their own without knowing of it.
auto& openScopes() {
    static std::array<int, std::size(kOperations)> counts{};
    return counts;
}

}  // namespace

GuardedWrite::GuardedWrite(std::initializer_list<Guard> copies) : copies(copies) {
    for (Guard copy : copies) {
        kOperations[code(copy)].check();
        ++openScopes()[code(copy)];
    }
}

GuardedWrite::~GuardedWrite() {
    for (Guard copy : copies) {
        if (openScopes()[code(copy)] == 1) kOperations[code(copy)].seal();
    }
    for (Guard copy : copies) --openScopes()[code(copy)];
}

bool GuardedWrite::isOpen(Guard copy) {
    return openScopes()[code(copy)] > 0;
}

bool GuardedWrite::anyOpen() {
    return std::ranges::any_of(openScopes(), [](int count) { return count > 0; });
}

}  // namespace vexhold
