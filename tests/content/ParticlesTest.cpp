/*
 * Plays the catalogued particle effects one after another on a test stage and compares their
 * running time with the catalogue.
 */
#include "content/Catalogue.h"
#include "engine/Stage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/system/Resources.h"

namespace vexhold::test {
namespace {

using Particles = engine::test::Stage;

TEST_F(Particles, ShowFromTheFirstFrameAndEndInTime) {
    engine::resources::setRoot(catalogue::resourceFolder());
    for (const auto& [name, seconds] : catalogue::particles()) {
        SCOPED_TRACE(name);
        const auto effect = engine::ParticleSystem::create(name);
        screen->addChild(effect);
        frame();
        EXPECT_GT(effect->particleCount(), 0u);

        // A catalogued length of 0 marks an endless effect, which must still run after 10 seconds;
        // one of 1.5 must have finished by 1.52.
        const bool endless = seconds == 0;
        play(endless ? 10 : seconds + 0.02);
        EXPECT_EQ(effect->isFinished(), !endless);
        effect->removeFromParent();
    }
    EXPECT_THAT(engine::resources::missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace vexhold::test
