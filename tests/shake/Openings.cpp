/*
 * Lists the ways by which a test brings the game from the castle to a chosen screen or situation.
 * An entry may first plant what the screen needs in the preferences or the database, then
 * navigates and waits until the screen has come. Entries with a fight go on through raid, which
 * may leave it at the preparations. The numbers come from the fixture's dice, so a seed repeats
 * the same openings as long as the draws before them are the same.
 */
#include "shake/Openings.h"

#include "collection/MonsterGetLayer.h"
#include "collection/RecruitLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/TopLevels.h"
#include "raids/HeadHuntLayer.h"
#include "shake/Shaken.h"

namespace vexhold::test {
namespace {

using enum Progress;

constexpr int kHuntingGrounds = 14;
/// The first of the server's own rivals in the player's world.
constexpr int kFirstRival = 1113;

// Gives 1 to `most`, both included; `most` must not be 0, as below takes a remainder by it.
int oneTo(Shaken& game, int most) {
    return 1 + static_cast<int>(game.below(most));
}

// The stop at DummyMenuLayer must be seen first. On the way from the castle to the castle, a wait
// for MainGameLayer alone would be met at once by the screen that is about to go.
void route(Shaken& game, Route target, const char* screen) {
    nav::toRouter(target);
    game.until("DummyMenuLayer");
    game.until(screen);
}

void toAttackMenu(Shaken& game) {
    // Random play soon loses all its soldiers.
    const auto kinds = DB::getenemyFlagitious(pref::flagitious.get(), HeroFilter::Regular);
    // The six are drawn independently, so a kind can come twice, each time with its full hp. They
    // are stored before the route, so that they are there when the attack menu opens.
    for (int i = 0; i < 6; ++i) {
        const EnemyKind& kind = kinds[game.below(kinds.size())];
        DB::regBrainwashList(kind.enemyno, kind.hp);
    }
    route(game, Route::Attack, "AttackLayer");
}

void raid(Shaken& game, const char* screen) {
    game.until(screen);
    // One time in four the fight is not started, and the play that follows begins at the
    // preparations. Otherwise up to 12 soldiers go in, and the fight runs for a while before the
    // fingers start.
    if (game.below(4) == 0) return;
    game.fight(oneTo(game, 12));
    game.wait(oneTo(game, 40));
}

void toSettings(Shaken& game, std::initializer_list<const char*> bars) {
    route(game, Route::Settings, "OtherLayer");
    // The bars are pressed in the order given, each on what the one before has opened; an empty
    // list stays on the settings screen.
    for (const char* bar : bars) game.press(bar);
}

/// The synchronisation sends the player on to whatever part of the story is due.
void toStory(Shaken& game, int mode, int charm, const char* screen) {
    {
        // The guard names both groups of preferences written here, and the block ends it before
        // toHub sets off.
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::flagitious.set(kTopFlagitious);
        pref::exp.set(DB::getFlagitiousData(kTopFlagitious).exp);
        // Reads back the exp of the line above, so the two must stay in this order.
        pref::motestart.set(pref::exp.get());
        pref::isMode.set(mode);
        pref::motelevel.set(charm);
    }
    nav::toHub();
    game.until(screen, 200);
}

/// The server has no such attack; the save has, as if a synchronisation had just fetched it.
int sufferAttack(Shaken& game) {
    // The rival's number falls in 1113 to 1212. Points and experience are negative, as losses: 1
    // to 500 and 1 to 50. The number that the database gives the entry goes back to the caller,
    // who needs it to point the game at this attack.
    const AwayBattle attack{.date = Common::nowDateStr(),
                            .battle_uno = kFirstRival + static_cast<int>(game.below(100)),
                            .battle_uname = "鄰居",
                            .point = -oneTo(game, 500),
                            .exp = -oneTo(game, 50),
                            .isDead = 1,
                            .battle_enemynum = oneTo(game, 5),
                            .battle_worldno = Common::getWorldno()};
    return DB::regBattleRecode(attack);
}

constexpr Opening kOpenings[] = {
    {"castle", Early, [](Shaken&) {}},
    {"siege", Early,
     [](Shaken& game) {
         {
             const GuardedWrite guard(Guard::Param);
             pref::deadtime.set(Common::nowDateStr());
         }
         // The castle is entered anew after the time is written, then left to itself for a random
         // while.
         route(game, Route::Castle, "MainGameLayer");
         game.wait(oneTo(game, 60));
     }},
    {"placing", Early,
     [](Shaken& game) {
         // The same point at which Shaken::fight taps to start a fight.
         game.tap({270, 205});
     }},
    {"return after hours", Early,
     [](Shaken& game) {
         game.pause();
         // Between 1 and 30 hours pass while the game is paused; a draw of 3 skips 10800 seconds.
         game.skip(3600 * oneTo(game, 30));
         game.resume();
         game.playToCastle();
     }},
    {"attacked", Early,
     [](Shaken& game) {
         {
             const GuardedWrite guard(Guard::BattleInfo);
             // The entry is stored first, and its number then tells the castle which attack to
             // report.
             pref::battlelistno.set(sufferAttack(game));
         }
         route(game, Route::Castle, "MainGameLayer");
     }},
    {"wardrobe", Early, [](Shaken& game) { route(game, Route::Wardrobe, "KingEditLayer"); }},
    {"history", Early,
     [](Shaken& game) {
         route(game, Route::Wardrobe, "KingEditLayer");
         nav::toActionHistory();
     }},
    {"encyclopedia", Early, [](Shaken& game) { route(game, Route::Encyclopedia, "ZukanLayer"); }},
    {"lottery", Early, [](Shaken& game) { route(game, Route::Lottery, "ScoutLayer"); }},
    {"draw", Early,
     [](Shaken& game) {
         route(game, Route::Lottery, "ScoutLayer");
         // One of three ranks, and one time in three a draw of ten instead of a single one.
         game.open<MonsterGetLayer>(RecruitRank{oneTo(game, 3)}, game.below(3) == 0 ? 10 : 1);
     }},
    {"ticket", Early,
     [](Shaken& game) {
         route(game, Route::Lottery, "ScoutLayer");
         game.open<RecruitLayer>(game.below(3) == 0 ? 10 : 1);
     }},
    {"shop", Early, [](Shaken& game) { route(game, Route::Shop, "ShopLayer"); }},
    {"gold", Early, [](Shaken&) { nav::toGoldPurchase(GoldOrigin::StatusBar); }},
    {"settings", Early, [](Shaken& game) { toSettings(game, {}); }},
    {"submit dialog", Early,
     [](Shaken& game) {
         toSettings(game, {"titlebar25_1.png", "titlebar26_1.png"});
     }},
    {"fetch dialog", Early,
     [](Shaken& game) {
         toSettings(game, {"titlebar25_1.png", "titlebar25_1.png"});
     }},
    {"attack menu", Early, toAttackMenu},
    {"hunt", Middle,
     [](Shaken& game) {
         toAttackMenu(game);
         game.open<HeadHuntLayer>(oneTo(game, kHuntingGrounds));
         raid(game, "HeadHuntLayer");
     }},
    {"battle", Middle,
     [](Shaken& game) {
         toAttackMenu(game);
         game.seekOpponent();
         raid(game, "BattleLayer");
     }},
    {"revenge", Early,
     [](Shaken& game) {
         nav::toRevenge(sufferAttack(game));
         raid(game, "BattleLayer");
     }},
    {"world battle", Complete,
     [](Shaken& game) {
         toAttackMenu(game);
         game.seekOpponent(true);
         raid(game, "BattleLayer");
     }},
    {"world recruit", Complete,
     [](Shaken& game) {
         toAttackMenu(game);
         const MonsterKind defector = DB::getRecruitWorldMons(3, 2 + oneTo(game, 3)).value();
         nav::toWorldRecruit(defector.monsterno, getPersonalType());
     }},
    {"ending", Complete, [](Shaken& game) { route(game, Route::Ending, "EndingLayer"); }},
    {"prologue", Complete, [](Shaken& game) { toStory(game, 0, 0, "MotePrologueLayer"); }},
    {"wedding", Complete, [](Shaken& game) { toStory(game, 1, kTopMoteLevel, "MoteEndingLayer"); }},
};

}  // namespace

std::span<const Opening> openings() {
    return kOpenings;
}

}  // namespace vexhold::test
