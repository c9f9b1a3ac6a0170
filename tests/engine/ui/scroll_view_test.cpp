#include "engine/ui/scroll_view.h"

#include "ui_test.h"

namespace {

using namespace Engine;

// A window 400 high onto 2000 of content, all of which is one button.
class ScrollViewTest : public UiTest {
protected:
    void DragUp(float distance, int frames) {
        Press({0, -150});
        for (int i = 1; i <= frames; ++i)
            Move({0, -150 + distance * static_cast<float>(i) / static_cast<float>(frames)});
    }
    float Offset() const { return content.AnchoredPosition().y; }

    Node& window = canvas.AddChild("Window").Sized(400, 400);
    Node& content = AddButton(window, "entry", {}, {400, 2000}).GetNode();
    ScrollView& view = window.Add<ScrollView>(content);
};

TEST_F(ScrollViewTest, ADragMovesTheContentAndCancelsThePress) {
    DragUp(300, 10);
    EXPECT_NEAR(Offset(), 300, 0.1f);
    EXPECT_FALSE(content.Get<Button>()->IsPressed());
    Wait(0.5f);
    Release({0, 150});
    Wait(1);
    EXPECT_NEAR(Offset(), 300, 0.1f) << "a finger that had stopped leaves no glide";
    EXPECT_TRUE(clicks.empty());
}

// The content follows the finger back, so the button lies under it again at the release; a still finger that presses
// a control which slid away must not be mistaken for this.
TEST_F(ScrollViewTest, ADragThatComesBackToWhereItBeganClicksNothing) {
    DragUp(300, 10);
    for (int i = 9; i >= 0; --i)
        Move({0, -150 + 30 * static_cast<float>(i)});
    Release({0, -150});
    EXPECT_NEAR(Offset(), 0, 0.1f);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ATremblingFingerStillClicksAndSoDoesAnyWhenNothingCanScroll) {
    DragUp(8, 2);
    Release({0, -142});
    content.Sized(400, 400);
    DragUp(200, 4);
    Release({0, 50});
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, AFlickGlidesUntilATouchOrTheEndStopsIt) {
    DragUp(100, 5);
    Release({0, -50});
    Wait(0.2f);
    Press({});
    const float caught = Offset();
    EXPECT_GT(caught, 200);
    Wait(0.2f);
    EXPECT_EQ(Offset(), caught);
    Release({});

    DragUp(330, 3);
    Release({0, 180});
    Wait(3);
    EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ScrollViewTest, TheWheelScrollsWhatIsUnderThePointerWithinBounds) {
    const auto turn = [&](Vec2 at, float notches) {
        Input::FeedMove(OnScreen(at));
        Input::FeedWheel(notches);
        Step();
    };
    turn({0, 500}, -1);
    EXPECT_EQ(Offset(), 0);
    turn({}, -100);
    EXPECT_EQ(Offset(), 1600);

    content.Sized(400, 500);
    Step();
    EXPECT_EQ(Offset(), 100);
}

} // namespace
