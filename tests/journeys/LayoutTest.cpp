#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include "support/LayoutCheck.h"
#include "support/Tour.h"

namespace vexhold {
namespace {

using namespace testing;

/// Checks the layout at every look of the tour. With LAYOUT_SHOTS set to a folder, each look is saved there
/// too, and its faults are printed with the name of the shot.
class LayoutOfEveryScreen : public test::Tour, public WithParamInterface<bool> {
protected:
    void drawn() override {
        const std::string where = fmt::format("{} {}: ", GetParam() ? "Short" : "Tall", screen());
        const std::vector<std::string> found = test::layoutFaults();
        for (const std::string& fault : found) faults.insert(where + fault);
        if (const char* folder = std::getenv("LAYOUT_SHOTS")) {
            const std::string file =
                fmt::format("{}/{}-{:03}-{}.png", folder, GetParam() ? "short" : "tall", ++shots, screen());
            shot(file);
            for (const std::string& fault : found) std::cerr << file << ": " << fault << "\n";
        }
    }

    std::set<std::string> faults;
    int shots = 0;
};

TEST_P(LayoutOfEveryScreen, HasNothingCoveredAndNothingOutOfItsFrame) {
    signUp({.shortScreen = GetParam()});
    visitEveryScreen();
    EXPECT_TRUE(faults.empty()) << test::listOf(faults);
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutOfEveryScreen, Bool(),
                         [](const auto& info) { return info.param ? "Short" : "Tall"; });

}  // namespace
}  // namespace vexhold
