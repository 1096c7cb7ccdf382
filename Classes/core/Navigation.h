#pragma once

namespace vexhold {

enum class Personality;

/// Where the menu router leads. The first six are the menu bar's buttons, from the left; a number without
/// a name leads to the re-login hub.
enum class Route {
    Wardrobe = 1,
    Encyclopedia,
    Lottery,
    Shop,
    Attack,
    Settings,
    Ending = 98,
    CharmEnding,
    Castle,
};

enum class ShopTab { Traps = 1, Items };

/// Where the gold purchase screen was opened, and so where its back button returns.
enum class GoldOrigin { StatusBar = 1, Shop, Lottery, Attack };

/// How a screen opens a screen of another room without including it. Each function builds the new screen
/// and has it replace the running one at the next frame. They are defined in startup/Navigation.cpp.
namespace nav {

void toIntro();
/// The re-login hub, which synchronises with the server and ends, as a rule, in the castle.
void toHub();
/// The menu router, which loads the target's sheets first.
void toRouter(Route target);

// These open their screen directly, with whatever sheets are loaded.

void toCastle();

void toAttackMenu();
void toActionHistory();
/// Loads the attacker's castle of that away-battle record and fights it.
void toRevenge(int recordNo);

void toWardrobe();
void toEncyclopedia();
void toLottery();
void toShop(ShopTab firstTab);
/// With a flip of one second.
void toGoldPurchase(GoldOrigin origin);
/// Shows the monster that a won battle abroad has given the player.
void toWorldRecruit(int monsterno, Personality personality);
void toCharmPrologue();
/// The two endings come in tile by tile.
void toEnding();
void toCharmEnding();

void toSettings();

}  // namespace nav
}  // namespace vexhold
