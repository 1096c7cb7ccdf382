#pragma once

#include <optional>
#include <string>

#include "support/Journey.h"
#include "support/MemoryWindow.h"

namespace vexhold::test {

/// A walk through every screen and its main views by the roads that a player takes, so each finds only the
/// sheets that the game itself has loaded for it. Where the road is hours of play, the save is moved on by
/// hand. Each screen is drawn as it enters, and each view once it has settled.
class Tour : public Journey {
public:
    Tour();

    /// Plays a first launch as far as the castle, gives the player a complete save, and launches again.
    void signUp(const Device& device);
    /// Goes from the intro through all the other screens, and may be repeated.
    void visitEveryScreen();

protected:
    /// Called after every frame of play, before anything is drawn.
    virtual void played() {}
    /// Called once a new screen has been drawn for the first time.
    virtual void entered() {}
    /// Called after each drawing.
    virtual void drawn() {}

private:
    void look();
    void lookOnceShown(const char* picture);
    void arriveAt(const std::string& screenClass);
    void go(const char* button, const std::string& screenClass);
    /// Presses a button that opens something, looks, and closes it again.
    void peekInto(const char* button, const char* closeButton);

    void restock();
    void passTitle();
    void visitCastle();
    void visitWardrobe();
    void visitEncyclopedia();
    void visitLottery();
    void visitShop();
    void visitSettings();
    void visitRaids();
    /// Sends in the first soldiers and looks at the fight and its result, whose draws `resultLuck` decides.
    void fight(int soldiers, std::optional<float> resultLuck = std::nullopt);
    void reachTopLevel(int exp);
    void watchEndings();

    MemoryWindow window;
    engine::Weak<engine::Node> lastEntered;
};

}  // namespace vexhold::test
