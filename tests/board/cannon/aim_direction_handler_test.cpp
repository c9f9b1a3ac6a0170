/*
 * Traces an aim ray between two walls and checks the sections, way points and final hit that
 * Calculate fills in. Trace starts from the origin and passes a limit on the sections. The scene
 * is simple enough for the expected points to be worked out by hand.
 */
#include "board/cannon/aim_direction_handler.h"

#include "board/view/board_scaler.h"
#include "core/tag_manager.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace {

class AimPathTest : public WorldTest {
protected:
    AimPathTest() {
        Node::Create("Camera").Add<Camera>();
        Node::Create("Board").Add<BoardScaler>().Initialize(11);
        // Each wall is 1 wide, so the inner faces stand at x = -5 and x = 5.
        for (const float x : {-5.5f, 5.5f})
            Place(TagManager::WALL, {x, 0}).Add<Engine::BoxCollider>(Vec2{1, 100});
    }

    static Node& Place(const char* tag, Vec2 position) { return Node::Create(tag).SetTag(tag).SetPosition(position); }
    bool Trace(Vec2 direction, int limit = 20) {
        return tracer.Calculate(
            {}, direction, sections, path, hit, [this] { ++completions; }, limit);
    }

    AimDirectionHandler& tracer = Node::Create("Cannon").Add<AimDirectionHandler>();
    std::vector<AimSection> sections;
    std::vector<WayPoint> path;
    Engine::RaycastHit hit;
    int completions = 0;
};

TEST_F(AimPathTest, BouncesOffAWallAndStopsOneRadiusShortOfTheBall) {
    // A 3-4-5 slope, so that the lengths are round: the wall is met at (5, 3.75).
    Place(TagManager::BALL_COLLIDER, {5 - 0.8f * 6, 3.75f + 0.6f * 6}).Add<Engine::CircleCollider>(1.0f);

    ASSERT_TRUE(Trace({4, 3}));
    ASSERT_EQ(sections.size(), 2u);
    // The first section starts 2 units along the ray. The wall is 6.25 from the origin, which
    // leaves 4.25; the ball's surface is 6 - 1 = 5 further on, and 4.25 + 5 = 9.25.
    EXPECT_THAT(sections[0].RootPosition(), IsNear(1.6f, 1.2f));
    EXPECT_NEAR(sections[0].DistanceFromRoot(), 4.25f, 1e-3f);
    EXPECT_NEAR(sections[1].DistanceFromRoot(), 9.25f, 1e-3f);

    const float travelled = 5 - BoardScaler::Instance().GetBallRadius();
    ASSERT_EQ(path.size(), 3u);
    EXPECT_THAT(path[0].point, IsNear(0, 0));
    EXPECT_THAT(path[1].point, IsNear(5, 3.75f));
    EXPECT_THAT(path[2].point, IsNear(5 - 0.8f * travelled, 3.75f + 0.6f * travelled));
    EXPECT_EQ(completions, 1);
}

TEST_F(AimPathTest, EndsAtTheLimitOnAnyOtherObjectOrNowhere) {
    EXPECT_TRUE(Trace({1, 0.1f}, 2));
    EXPECT_EQ(sections.size(), 2u);
    // Climbing 0.1 per unit, the ray meets the walls at y = 0.5, 1.5 and 2.5.
    EXPECT_THAT(hit.point, IsNear(5, 2.5f)) << "the third hit is reported, though it is no section";

    // From (5, 30) the ray would reach the other wall at y = 90, above its top at 50, and so meets
    // nothing.
    EXPECT_FALSE(Trace({1, 6}));
    EXPECT_EQ(sections.size(), 1u);
    EXPECT_FALSE(hit);
    EXPECT_EQ(completions, 0);

    Place(TagManager::GROUND, {0, 10}).Add<Engine::BoxCollider>(Vec2{2, 2});
    EXPECT_TRUE(Trace({0, 1}));
    EXPECT_THAT(path.back().point, IsNear(0, 9));
}

} // namespace
