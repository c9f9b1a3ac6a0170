/*
 * Builds small node trees, lets a step or a forced rebuild lay them out, and compares the
 * resulting sizes and positions with sums done by hand. Canvases are measured against screen and
 * camera, rows, columns and grids against their parent's middle, with y up. Nothing is read before
 * that step, since the layout is settled there.
 */
#include "engine/render/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/safe_area_fitter.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using LayoutTest = UiTest;

TEST(CanvasTest, FillsTheCameraOnAnyScreen) {
    const struct {
        Vec2 screen;
        std::optional<float> match;
        Vec2 size;
    } cases[] = {{{1080, 2340}, {}, {720, 1560}}, {{1536, 2048}, {}, {960, 1280}}, {{1536, 2048}, 0, {720, 960}}};
    for (const auto& c : cases) {
        World world({.screenSize = c.screen, .safeInsetTop = c.screen.y / 10});
        Canvas& canvas = Node::Create("Canvas").Add<Canvas>();
        Node& safe = canvas.GetNode().AddChild("SafeArea").Add<SafeAreaFitter>().GetNode();
        Node& nested = safe.AddChild("Nested").Sized(10, 10).Add<Canvas>().GetNode();
        if (c.match)
            canvas.SetMatchWidthOrHeight(*c.match);
        Camera& camera = Node::Create("Camera").At(3, 40).Add<Camera>(10.0f);
        world.Step(0.1f);

        EXPECT_THAT(canvas.GetNode().Size(), IsNear(c.size.x, c.size.y));
        EXPECT_THAT(safe.WorldRect().min, IsNear(camera.View().min.x, 30));
        // The view reaches from 30 to 50, and the inset takes a tenth of its 20 off the top.
        EXPECT_THAT(safe.WorldRect().max, IsNear(camera.View().max.x, 48));
        EXPECT_THAT(nested.Size(), IsNear(10, 10));
    }
}

TEST_F(LayoutTest, ARowPlacesItsActiveChildrenWhateverTheirPivots) {
    Node& row = canvas.AddChild("Row").Sized(400, 100);
    row.Add<LinearLayout>(Axis::Horizontal, 10).SetPadding({.left = 20, .top = 5}).SetChildAlignment(Anchor::kTopLeft);
    Node& first = row.AddChild("First").Sized(50, 40);
    row.AddChild("Hidden").Sized(500, 40).SetActive(false);
    Node& loose = row.AddChild("Loose").At(7, 7).Sized(500, 40);
    loose.Add<LayoutElement>().SetIgnoresLayout(true);
    Node& second = row.AddChild("Second").SetPivot(Anchor::kBottomRight);
    second.Add<LayoutElement>(Vec2{80, 60});
    Step();

    // Left edge -200, padding 20, half of 50: -155. The second starts 10 after the first's end at
    // -130 and is placed by its right bottom corner: -120 + 80 = -40, and 45 - 60 = -15.
    EXPECT_THAT(first.LocalPosition(), IsNear(-155, 25));
    EXPECT_THAT(second.LocalPosition(), IsNear(-40, -15));
    EXPECT_THAT(second.Size(), IsNear(80, 60));
    EXPECT_THAT(loose.LocalPosition(), IsNear(7, 7));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameWhicheverWasMadeFirst) {
    Node& column = canvas.AddChild("Column").Sized(300, 0);
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayout>(3, Vec2{50, 40}, Vec2{10, 20}).FitContent(Axis::Vertical);
    column.Add<LinearLayout>(Axis::Vertical, 10).SetStretchChildren(true).FitContent(Axis::Vertical);
    Node& footer = column.AddChild("Footer").Sized(10, 30);
    for (int i = 0; i < 4; ++i)
        grid.AddChild("Cell");
    Step();

    // Four cells in threes make two rows, 40 + 20 + 40 = 100, then 10 and the footer's 30. The
    // last row's lone cell is centred, hence x 0.
    EXPECT_THAT(column.Size(), IsNear(300, 140));
    EXPECT_THAT(footer.Size(), IsNear(300, 30));
    EXPECT_THAT(grid.Child(0).LocalPosition(), IsNear(-60, 30));
    EXPECT_THAT(grid.Child(3).LocalPosition(), IsNear(0, -30));

    grid.DestroyChildren();
    column.SetActive(false);
    // Works on an inactive column too, without a step: the empty grid has no height, but its
    // spacing of 10 stays.
    LayoutGroup::RebuildNow(column);
    EXPECT_THAT(column.Size(), IsNear(300, 40));
}

} // namespace
