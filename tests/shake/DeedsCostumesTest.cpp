/*
 * Kills the winning of two king costumes at each write, one won by a tap in the shop and one by
 * closing a popup in the encyclopedia. Each test first changes the installed save so that the
 * costume can be won, then hands `sweep` a way there and a deed. The way runs through the castle
 * and opens the screen directly, and the deed ends once the costume's preference reads true.
 */
#include <gmock/gmock.h>

#include "collection/ShopLayer.h"
#include "collection/ZukanLayer.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "shake/Deeds.h"

namespace vexhold::test {
namespace {

/// The costumes that are won outside the castle: the costume and the preference that says it was won.
using DeedsOfACostume = Deeds;

TEST_F(DeedsOfACostume, TheKingWhoHidesInTheShopIsWonOnceWhereverItIsKilled) {
    install(Progress::Middle, [] {
        const GuardedWrite guard(Guard::UserInfo);
        pref::point.set(5000);
    });
    sweep("the king won in the shop", {.reach =
                                           [this] {
                                               playToCastle();
                                               open<ShopLayer>(ShopTab::Items);
                                               // His revival potion, behind which he peeks after a while.
                                               press("item03.png");
                                               // Waiting here, not in the deed, keeps whatever is
                                               // written while the shop opens and he comes up out
                                               // of the sweep.
                                               wait(12);
                                           },
                                       .act =
                                           [this] {
                                               // The tap goes to a fixed point and looks for no
                                               // picture, so he must already be up when it lands.
                                               tap({160, 460});
                                               until(
                                                   "the king", [] { return pref::king23.get(); }, 1);
                                           }});
}

TEST_F(DeedsOfACostume, ACompleteCollectionIsAwardedOnceWhereverItIsKilled) {
    install(Progress::Middle, [] {
        // Entering the heroes in the save beforehand leaves only the award itself to be swept.
        for (const EnemyKind& hero : DB::getEnemyAllData(Side::Normal)) {
            DB::setZukanList(hero.enemyno, ZukanType::Enemy);
        }
    });
    sweep("the award of the heroes' collection", {.reach =
                                                      [this] {
                                                          playToCastle();
                                                          open<ZukanLayer>(ZukanTab::Heroes);
                                                          // The popup must be up before the deed starts, as
                                                          // its close is what the deed begins with.
                                                          untilText("圖鑑集齊", 1);
                                                      },
                                                  .act =
                                                      [this] {
                                                          press(kClose);
                                                          until(
                                                              "the award", [] { return pref::king12.get(); },
                                                              1);
                                                      }});
}

}  // namespace
}  // namespace vexhold::test
