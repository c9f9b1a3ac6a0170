/*
 * Plays small one-emitter effects in a stepped world and checks how many particles live, where
 * they are drawn and what the log says. Make writes an effect file and attaches a system that
 * plays it; the test then moves time on and reads the counts or the quads from Drawn.
 */
#include "engine/particles/particle_system.h"

#include "engine/animation/animation_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class ParticleSystemTest : public AnimationTest {
protected:
    // Both arguments are JSON members without their braces, and neither may be empty, or a stray
    // comma spoils the file. The counter gives each effect a file of its own, so one test can hold
    // several.
    ParticleSystem& Make(std::string_view settings, std::string_view emitter) {
        const std::string name = fmt::format("effect{}", ++m_made);
        Write("particles/" + name + ".json",
              fmt::format(R"({{{}, "emitters": [{{"sprite": "test/dot", {}}}]}})", settings, emitter));
        return Node::Create(name).Add<ParticleSystem>(name);
    }

private:
    int m_made = 0;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndEndsWithItsLastParticle) {
    ParticleSystem& system = Make(R"("duration": 1)", R"("burst": 5, "rate": 21, "delay": 0.5, "life": 2)");
    Wait(0.4f);
    EXPECT_EQ(system.ParticleCount(), 0);
    Wait(1);
    EXPECT_FALSE(system.IsEmitting());
    // After 1.4 s emission has run from 0.5 to 1, and 0.5 * 21 = 10.5 gives ten whole particles
    // besides the burst. None has reached its life of 2 yet; the last is gone by 3.
    EXPECT_EQ(system.ParticleCount(), 5 + 10);
    Wait(2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopBurstsOnceARoundUntilStoppedAndDisablingClearsIt) {
    ParticleSystem& system = Make(R"("duration": 0.25, "loop": true)", R"("burst": 2, "life": 9)");
    Wait(0.9f);
    system.Stop();
    Wait(1);
    // Rounds began at 0, 0.25, 0.5 and 0.75, each with a burst of 2. The life of 9 keeps them all
    // alive through the second after Stop.
    EXPECT_EQ(system.ParticleCount(), 8);

    system.GetNode().SetActive(false).SetActive(true);
    Step();
    EXPECT_EQ(system.ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, WithoutPlayOnEnableItWaitsForPlay) {
    ParticleSystem& system = Make(R"("duration": 1)", R"("burst": 3)");
    system.SetPlayOnEnable(false);
    Step();
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, AParticleFliesAndChangesOverItsLife) {
    ParticleSystem& thrown = Make(R"("duration": 1)", R"("burst": 1, "life": 2, "angle": 0, "speed": 100,
        "gravity": -200, "size": 40, "scale": "1: 0", "alpha": "0.2")");
    ParticleSystem& braked = Make(R"("duration": 1)", R"("burst": 1, "life": 2, "angle": 90, "speed": 400, "drag": 2)");
    thrown.SetStartColor(Color::Hex(0x00ff00));
    // This step emits the particles; the next two age them by 0.5 s, a quarter of their life.
    Step();
    world.Step(0.25f);
    world.Step(0.25f);

    const Quad quad = Drawn(thrown).at(0);
    // x is 100 * 0.5 and y is -200 * 0.5² / 2 = -25. Adding speed times step twice would give
    // -12.5 or -37.5 instead. The width is 40 * 0.75, and green at alpha 0.2 is 255 * 0.2 = 51,
    // premultiplied.
    EXPECT_THAT(quad.center, IsNear(50, -25));
    EXPECT_EQ(quad.width, 30);
    EXPECT_THAT(quad.color, ElementsAre(0, 51, 0, 51));
    EXPECT_NEAR(Drawn(braked).at(0).center.y, 200 * (1 - std::exp(-1)), 0.01);
}

TEST_F(ParticleSystemTest, ATrailStaysEvenlyBehindWhileLocalParticlesFollow) {
    ParticleSystem& trail = Make(R"("duration": 9)", R"("perDistance": 1, "space": "world")");
    ParticleSystem& halo = Make(R"("duration": 9)", R"("burst": 1)");
    trail.GetNode().SetPosition({1, 0});
    Step();
    trail.GetNode().SetPosition({4.5f, 0});
    halo.GetNode().SetPosition({4.5f, 0});
    Step();

    std::vector<float> places;
    for (const Quad& quad : Drawn(trail))
        places.push_back(std::round(quad.center.x));
    // The path from 1 to 4.5 is covered in a single step, yet the particles are spread along it at
    // 2, 3 and 4 units instead of piling up at its end.
    EXPECT_THAT(places, ElementsAre(200, 300, 400));
    EXPECT_THAT(Drawn(halo).at(0).center, IsNear(450, 0));
}

TEST_F(ParticleSystemTest, LeavesTheGamesChanceAlone) {
    // A copy of the shared generator: the two agree on their next value only if the effect drew
    // its random speeds elsewhere.
    RandomGenerator untouched = Random::Generator();
    Make(R"("duration": 1)", R"("rate": 100, "speed": [1, 9])");
    Wait(1);
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, AMissingOrMisspeltFileIsNamedAndPlaysNothing) {
    ParticleSystem& misspelt = Make(R"("duration": 1)", R"("brust": 1)");
    Node::Create("ghost").Add<ParticleSystem>("ghost");
    Step();
    EXPECT_FALSE(misspelt.IsPlaying());
    EXPECT_TRUE(errors.Contains("brust"));
    EXPECT_TRUE(errors.Contains("particles/ghost.json"));
}

} // namespace
