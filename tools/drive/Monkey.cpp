#include "drive/Monkey.h"

#include <array>
#include <random>

#include "core/MenuSprite.h"
#include "core/StatusSprite.h"
#include "drive/Driver.h"
#include "drive/Stage.h"
#include "engine/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/InputBox.h"
#include "engine/widgets/MenuItem.h"

namespace vexhold::drive {
namespace {

using engine::Node;
using engine::Point;

constexpr char kQuitQuestion[] = "退出遊戲嗎？";
constexpr char kNoButton[] = "button02_1.png";
constexpr std::array kWords{"魔王", "abc12345", "3b9ac9ff", "a+b=c", "100%", "𠮷", " "};

bool isOnABar(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (dynamic_cast<const MenuSprite*>(above) || dynamic_cast<const StatusSprite*>(above)) return true;
    }
    return false;
}

/// The dice, and where they send the finger.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : driver(driver), dice(seed) {}

    void step() {
        if (stage::findText(kQuitQuestion)) return driver.press(kNoButton);
        engine::InputBox* box = engine::director().focusedInput();
        if (box && below(2) == 0) {
            box->setText("");
            return driver.type(kWords[below(kWords.size())]);
        }
        const std::size_t roll = below(100);
        if (roll < 8) return hurry();
        if (roll < 45) return driver.tap(onOneOf<engine::MenuItem, engine::InputBox>());
        if (roll < 65) return driver.tap(onOneOf<engine::Sprite>());
        if (roll < 72) return driver.tap(anywhere());
        if (roll < 78) return driver.hold(onOneOf<engine::Sprite>(), 1.2);
        if (roll < 92) {
            const Point from = onOneOf<engine::Sprite>();
            return driver.drag(from, anywhere());
        }
        driver.wait(0.5 * static_cast<double>(1 + below(10)));
    }

private:
    // The standard distributions differ between libraries; a seed should not.
    std::size_t below(std::size_t count) { return dice() % count; }

    /// Taps that come before the screen has settled, on one spot or on several.
    void hurry() {
        Point at = onOneOf<engine::MenuItem, engine::Sprite>();
        for (std::size_t taps = 2 + below(3); taps > 0; --taps) {
            engine::director().touchBegan(at);
            driver.wait(0.03);
            engine::director().touchEnded(at);
            driver.wait(0.03);
            if (below(2) == 0) at = onOneOf<engine::MenuItem>();
        }
    }

    Point anywhere() {
        const auto x = static_cast<double>(below(static_cast<std::size_t>(engine::windowSize().width)));
        const auto y = static_cast<double>(below(static_cast<std::size_t>(engine::windowSize().height)));
        return {x, y};
    }

    template <class... Kinds>
    Point onOneOf() {
        std::vector<Node*> nodes = stage::nodesInView();
        // The bars hold most of the buttons in view, and each of them leaves the screen.
        const bool sparesBars = below(10) != 0;
        std::erase_if(nodes, [sparesBars](Node* node) {
            return !(dynamic_cast<Kinds*>(node) || ...) || !stage::isWithinReach(*node) ||
                   (sparesBars && isOnABar(*node));
        });
        if (nodes.empty()) return anywhere();
        // Half the time among the topmost few, which are the ones that answer while a popup is open.
        const std::size_t choice = below(2) == 0 ? std::min<std::size_t>(4, nodes.size()) : nodes.size();
        return nodes[nodes.size() - 1 - below(choice)]->worldBox().centre();
    }

    Driver& driver;
    std::mt19937 dice;
};

}  // namespace

void playMonkey(Driver& driver, unsigned seed, int steps) {
    Monkey monkey(driver, seed);
    for (int step = 0; step < steps; ++step) monkey.step();
}

}  // namespace vexhold::drive
