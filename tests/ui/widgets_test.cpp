/*
 * Checks the small widgets one by one in a world without a game: progress bars, a table layout, a
 * pulsing button, reward items and the canvas scaling. Each test sets a widget up on a plain node,
 * lets frames pass, and compares the resulting numbers with ones that can be worked out by hand.
 */
#include "engine/ui/canvas.h"
#include "support/world_test.h"
#include "ui/kit/kit.h"
#include "ui/widgets/canvas_resize.h"
#include "ui/widgets/flexible_table_group.h"
#include "ui/widgets/gui_custom_mark_progress.h"
#include "ui/widgets/gui_rewarded_item.h"
#include "ui/widgets/ping_pong_button.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/progress_bar_with_follower.h"

using testing::ElementsAre;

namespace {

class WidgetsTest : public WorldTest {
protected:
    Node& root = Node::Create("Root").Sized(400, 400);
    Kit::BarParts bar = Kit::Bar(Node::Create("Bar"), {}, {200, 40});
};

TEST_F(WidgetsTest, TheMarkBarInterpolatesAndReportsEachMarkOnce) {
    auto& marks = root.Add<GUICustomMarkProgress>(bar.fill);
    // Points map to fills piece by piece: 550 lies halfway from 100 to 1000, so it gives half of
    // 0.25, and 2000 lies halfway from 1000 to 3000, so 0.7. Where two marks share a point the
    // later one counts, so 1000 gives 0.5. Reaching the last mark fills the bar to 1, not 0.9.
    marks.Configure({100, 1000, 1000, 3000}, {0, 0.25f, 0.5f, 0.9f}, 0);
    for (const auto& [point, fill] : {std::pair{50, 0.0f}, {550, 0.125f}, {1000, 0.5f}, {2000, 0.7f}, {3000, 1.0f}})
        EXPECT_FLOAT_EQ(marks.GetTargetProgress(point), fill) << point;

    std::vector<int> passed, completed;
    marks.onPassMark.Connect(&root, [&](int mark) { passed.push_back(mark); });
    marks.onAnimateCompleted.Connect(&root, [&](int next) { completed.push_back(next); });
    marks.UpdateProgress(550);
    // This replaces the animation towards 550, which never reports its end, though the marks on
    // the way are still passed.
    marks.UpdateProgress(2000);
    Wait(2);
    EXPECT_FLOAT_EQ(bar.fill.FillAmount(), 0.7f);
    marks.UpdateProgress(2000);
    marks.UpdateProgress(3000);
    Wait(2);
    EXPECT_THAT(passed, ElementsAre(0, 1, 2, 3));
    // The values are the next mark to reach: 3 for the first animation, 3 again for the repeated
    // 2000, and 0 once no mark is left.
    EXPECT_THAT(completed, ElementsAre(3, 3, 0));
}

TEST_F(WidgetsTest, TheLoadingBarCreepsAndCompletesOnceWithItsFollowerInTow) {
    auto& progress = root.Add<ProgressBar>();
    progress.progressImage = bar.fill;
    progress.progressText = bar.text;
    Node& follower = bar.fill.GetNode().AddChild("Follower").At(0, 7);
    bar.fill.GetNode().Add<ProgressBarWithFollower>(follower);
    std::vector<std::string> completedAt;
    // Storing the text shows that the label already reads 100% when onComplete fires, and that it
    // fires once.
    progress.onComplete.Connect(&root, [&] { completedAt.push_back(bar.text.GetText()); });

    progress.Configure(8);
    progress.UpdateProgress(2);
    Step(5);
    EXPECT_NEAR(bar.fill.FillAmount(), 0.1f, 1e-5f);
    Wait(1);
    EXPECT_EQ(bar.text.GetText(), "25%");
    // The follower moves to a quarter of the bar's width and keeps its own height of 7.
    EXPECT_THAT(follower.AnchoredPosition(), IsNear(bar.fill.GetNode().Size().x / 4, 7));
    progress.UpdateProgress(8);
    Wait(2);
    EXPECT_THAT(completedAt, ElementsAre("100%"));
}

TEST_F(WidgetsTest, TheTableAlignsEachRowOnItsOwnFromAnyCorner) {
    auto& table = root.Add<FlexibleTableGroup>();
    table.columnWidths = {60, 100, 140};
    table.columnSpacing = table.rowSpacing = 10;
    for (const float height : {20.0f, 50.0f, 20.0f, 20.0f})
        root.AddChild("Cell").Add<Engine::LayoutElement>(Vec2{1, height});
    const auto centres = [&] {
        Step();
        std::vector<Vec2> points;
        for (const Ref<Node>& cell : root.Children())
            points.push_back(cell->LocalPosition());
        return points;
    };

    // The columns and gaps take 320, so the first row starts at -160 and its centres are -130, -40
    // and 90. The lone cell of the second row is centred by itself at 0. The heights fit rows of
    // 50 and 32 with a gap of 10.
    EXPECT_THAT(centres(), ElementsAre(IsNear(-130, 21), IsNear(-40, 21), IsNear(90, 21), IsNear(0, -30)));
    table.startCorner = FlexibleTableGroup::Corner::LowerRight;
    table.flexibleRowHeight = false;
    // With fixed rows of 32 both centres lie 21 from the middle, and the lower right corner flips
    // both axes.
    EXPECT_THAT(centres(), ElementsAre(IsNear(130, -21), IsNear(40, -21), IsNear(-90, -21), IsNear(0, 21)));
    table.columnWidths.clear();
    // Without columns each cell gets its own row: four of 32 and three gaps make 158, so the first
    // centre is 16 above -79.
    EXPECT_THAT(centres().front(), IsNear(0, -63));
}

TEST_F(WidgetsTest, ASecondPulseReplacesTheFirstAndRestsAtTheTrueScale) {
    auto& pulse = root.Add<PingPongButton>();
    Wait(0.2f);
    EXPECT_GT(root.LocalScale().x, 1.09f);
    // The first pulse is near its peak here. If the second took that scale as its rest, the button
    // would stay enlarged.
    pulse.Configure(true);
    Wait(1.6f);
    for (int frame = 0; frame < 10; ++frame, Step())
        EXPECT_THAT(root.LocalScale(), IsNear(1, 1));
}

TEST_F(WidgetsTest, RewardItemsAreReusedAndAddedInTheSizeOfTheFirst) {
    GUIRewardedItem::Build(root, {}, 80);
    EXPECT_EQ(GUIRewardedItem::Reserve(root, 3).back()->GetNode().Size().x, 80);
    GUIRewardedItem::Reserve(root, 2);
    EXPECT_EQ(root.ChildCount(), 3);
    // The third item is kept as a child but is inactive, ready for the next Reserve.
    EXPECT_EQ(root.GetAllInChildren<GUIRewardedItem>().size(), 2u);
}

TEST(CanvasResizeTest, APhoneKeepsTheWidthAndATabletTheHeight) {
    {
        // The scale is 1080 / 720 = 1.5, so the height becomes 2340 / 1.5 = 1560. The block ends
        // this world before the tablet's begins.
        const Engine::World phone({.screenSize = {1080, 2340}, .safeInsetTop = 90, .safeInsetBottom = 60});
        Node& safeArea = CanvasResize::BuildCanvas(Node::Create("Canvas"), 0);
        EXPECT_THAT(safeArea.Parent()->Size(), IsNear(720, 1560));
        EXPECT_FLOAT_EQ(safeArea.AnchorMin().y * 2340, 85);
    }
    const Engine::World tablet({.screenSize = {1536, 2048}});
    // Here the height sets the scale: 2048 / 1280 = 1.6, and 1536 / 1.6 = 960. Without insets the
    // safe area fills the canvas.
    EXPECT_THAT(CanvasResize::BuildCanvas(Node::Create("Canvas"), 0).Size(), IsNear(960, 1280));
}

} // namespace
