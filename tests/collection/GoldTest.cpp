/*
 * Checks that bought gold reaches the player's balance and that purchase reports go to the right
 * screen. A purchase is reported through callbacks::onSuccess with a key, and the open PointLayer
 * registers itself as the delegate of InterfaceJNI, a registration it has to give up when it goes.
 */
#include "collection/CollectionTest.h"
#include "collection/PointLayer.h"
#include "core/HostCallbacks.h"
#include "core/InterfaceJNI.h"

namespace vexhold::test {
namespace {

class Gold : public CollectionTest {};

TEST_F(Gold, APackBoughtFromTheDesktopHostIsCreditedUpToTheLimit) {
    open<PointLayer>(GoldOrigin::Shop);
    pressText("60000G");
    // The fixture's 1000 G plus the pack of 60000.
    EXPECT_EQ(pref::point.get(), 61'000);
    EXPECT_TRUE(showsText("61000"));

    set({{pref::point, 9'990'000}});
    // 9,990,000 + 200,000 would pass the limit, so the balance stops at kMaxPoint.
    pressText("200000G");
    EXPECT_EQ(pref::point.get(), pref::kMaxPoint);
}

TEST_F(Gold, ReportsAreCreditedByTheirKey) {
    open<PointLayer>(GoldOrigin::Shop);
    // The number in the key is usually the amount, but "g7" credits 10.
    for (const auto& [key, gold] :
         {std::pair{"g12000", 12'000}, {"g2400", 2400}, {"g170000", 170'000}, {"g7", 10}}) {
        const int before = pref::point.get();
        callbacks::onSuccess(key);
        EXPECT_EQ(pref::point.get() - before, gold) << key;
    }
}

TEST_F(Gold, OnlyTheLatestScreenIsTheDelegate) {
    open<PointLayer>(GoldOrigin::Shop);
    press("plus_button_1.png");
    wait(1.5);
    // A second screen has replaced the first, whose end must not clear the newer registration.
    EXPECT_EQ(InterfaceJNI::getDelegate(), &current<PointLayer>());

    // Opened from the status bar, it goes back through the hub and not to the shop.
    engine::director().touchBegan({40, 478});
    engine::director().touchEnded({40, 478});
    until("DummyLayer", 1);
    EXPECT_EQ(InterfaceJNI::getDelegate(), nullptr);

    // A screen that is made and dropped without being shown must leave no delegate behind.
    engine::make<PointLayer>(GoldOrigin::Shop).reset();
    EXPECT_EQ(InterfaceJNI::getDelegate(), nullptr);
}

}  // namespace
}  // namespace vexhold::test
