/*
 * Checks node transforms, anchored rectangles, physics queries, pointer input and resource paths,
 * mostly with small scenes whose expected numbers can be worked out by hand. Many queries follow a
 * change without a step between them, so they must see the current pose. Destroyed nodes and
 * queued input are examined after a step.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "support/world_test.h"

using namespace Engine;
using testing::ElementsAre;

using Nodes = WorldTest;

TEST_F(Nodes, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Node& parent = Node::Create("Parent").SetLocalPosition({10, 0}).SetLocalRotation(90).SetLocalScale(2);
    Node& kept = Node::Create("Kept").SetLocalPosition({1, 2}).SetParent(parent);
    Node& carried = Node::Create("Carried").SetLocalPosition({1, 2}).SetParent(parent, Keep::LocalPose);
    // Keeping the world pose leaves rotation 0 and scale 1 in the world, so (1, 0) lands at (1, 2)
    // + (1, 0).
    EXPECT_THAT(kept.ToWorld({1, 0}), IsNear(2, 2));
    // The local (1, 2) is doubled to (2, 4), turned by 90 degrees to (-4, 2) and moved by 10 to
    // (6, 2).
    EXPECT_THAT(carried.Position(), IsNear(6, 2));
    // A node cannot hang below its own child, as that would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(kept), std::logic_error);

    parent.SetLocalScale(0);
    // A parent scale of 0 has no inverse; the pose computed under it must not leave NaN or
    // infinity behind once the scale is 1 again.
    Node& squeezed = Node::Create("Squeezed").SetParent(parent).SetPosition({5, 5});
    parent.SetLocalScale(1);
    EXPECT_TRUE(std::isfinite(Length(squeezed.ToWorld({1, 1}))));
}

TEST_F(Nodes, RectanglesFollowTheirAnchorsWhenTheParentGrows) {
    Node& canvas = Node::Create("Canvas").Sized(100, 200);
    // The insets run left, top, right, bottom. The canvas is centred on the origin, so the
    // corner's x is 50 - 30 - 5 = 15 and its y is 100 - 20 - 5 = 75.
    Node& area = canvas.AddChild("Area").SetPivot(Anchor::kBottomLeft).Stretch(10, 20, 30, 40);
    Node& corner = area.AddChild("Corner").At(Anchor::kTopRight, -5, -5);
    EXPECT_THAT(corner.Position(), IsNear(15, 75));
    canvas.Sized(200, 400);
    EXPECT_THAT(area.Size(), IsNear(160, 340));
    EXPECT_THAT(corner.Position(), IsNear(65, 175));
}

using Rays = WorldTest;

TEST_F(Rays, TheyHitTheNearestShapeWhereItIsRightNow) {
    Node& board = Node::Create("Board");
    Collider& ball = board.AddChild("Ball").SetTag("Ball").At(0, 5).SetLocalScale(2).Add<CircleCollider>(0.5f);
    Node::Create("Wall").SetTag("Wall").At(0, 10).SetLocalRotation(45).Add<BoxCollider>(Vec2{20, 2});
    const auto up = [] { return Physics::Raycast({}, {0, 3}); };

    // Radius 0.5 at scale 2 reaches 1 down from y = 5. The ray's direction has length 3, which
    // must not stretch the result.
    EXPECT_THAT(up().point, IsNear(0, 4));
    board.At(0, 1);
    EXPECT_THAT(up().point, IsNear(0, 5));
    ball.SetEnabled(false);
    EXPECT_EQ(up().Tag(), "Wall");
    EXPECT_THAT(up().normal, IsNear(std::sqrt(0.5f), -std::sqrt(0.5f)));
    ball.SetEnabled(true);
    EXPECT_EQ(up().Tag(), "Ball");
    // The ball now sits at y = 6 with its lower edge at 5, just out of reach.
    EXPECT_FALSE(Physics::Raycast({}, {0, 1}, 4.9f));
    board.Destroy();
    Step();
    EXPECT_EQ(up().Tag(), "Wall");
}

TEST_F(Rays, OneThatStartsInsideHitsAtOnceAndLayersFilter) {
    Node::Create("Gift").SetLayer("Gifts").Add<BoxCollider>();
    const RaycastHit inside = Physics::Raycast({0.2f, 0}, {1, 0});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0);
    // Starting inside a shape counts as a hit even without a direction.
    EXPECT_TRUE(Physics::Raycast({}, {}, 20, "Gifts"));
    EXPECT_FALSE(Physics::Raycast({}, {1, 0}, 20, "Levels"));
    EXPECT_FALSE(Physics::OverlapPoint({0.6f, 0}));
}

TEST_F(Rays, AQueryFromADyingObjectLeavesNoGhostInTheirWay) {
    struct Asker : Component {
        void OnDestroy() override { Physics::OverlapPoint({}); }
    };
    Node::Create("Wall").SetTag("Wall").At(0, 10).Add<BoxCollider>();
    Node& ball = Node::Create("Ball").At(0, 5);
    ball.Add<CircleCollider>();
    ball.Add<Asker>();
    // OnDestroy queries physics while the ball is going away, and that query must not keep its
    // collider in front of the wall.
    ball.Destroy();
    Step();
    EXPECT_EQ(Physics::Raycast({}, {0, 1}).Tag(), "Wall");
}

using Pointers = WorldTest;

TEST_F(Pointers, NoStepOfADoubleTapWithinOneFrameIsLost) {
    for (const float x : {10.0f, 50.0f}) {
        Input::FeedPress({x, 0});
        Input::FeedRelease({x + 1, 0});
    }
    std::vector<std::pair<PointerPhase, float>> seen;
    for (int frame = 0; frame < 7; ++frame) {
        Step();
        seen.emplace_back(Input::GetPointer().phase, Input::GetPointer().position.x);
    }
    using enum PointerPhase;
    using std::pair;
    // Eight inputs' worth of phases would not fit one frame, so they are played back one per step.
    // The release at 11 first shows as Held there and then as Ended; once idle, the last position
    // stays.
    EXPECT_THAT(seen, ElementsAre(pair(Began, 10), pair(Held, 11), pair(Ended, 11), pair(Began, 50), pair(Held, 51),
                                  pair(Ended, 51), pair(None, 51)));
}

TEST(ResourcePaths, NoneLeavesTheAssetsFolder) {
    ASSERT_TRUE(Resources::ReadText("strings/en.json"));
    using namespace std::string_view_literals;
    // The sv suffix keeps the characters after the embedded zero, where a plain C string would end
    // at an existing file's name.
    for (const std::string_view path : {"../CMakeCache.txt"sv, "strings/../../CMakeCache.txt"sv, "/etc/passwd"sv,
                                        "..\\CMakeCache.txt"sv, "strings/en.json\0.png"sv, ""sv})
        EXPECT_FALSE(Resources::Resolve(path) || Resources::ReadText(path)) << path;
}
