/*
 * Checks two progress displays inside the running game by the marks, fills, positions and texts
 * they show. The live event instances are the shared state: each test writes progress into them,
 * then the display takes it up in Configure and plays it in Animate, in that order. The driver
 * steps the game until the animation is over, and the results are read from the scene nodes.
 */
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/live_event_test.h"
#include "events/progress/gui_event_progress_controller.h"
#include "events/progress/gui_mark.h"
#include "events/progress/gui_quest_scroller.h"
#include "events/progress/gui_quest_win_item.h"
#include "ui/kit/containers.h"
#include "ui/widgets/gui_custom_mark_progress.h"

namespace {

class EventProgress : public LiveEventTest {
protected:
    void SetUp() override {
        Begin(4, {"unlock_level", "save_baby_flumos"});
        canvas = Kit::SceneCanvas(Node::Create("Canvas"));
    }

    Ref<Node> canvas;
};

TEST_F(EventProgress, TheBarShowsAWindowOfMilestonesAndTicksThoseThatItPasses) {
    struct Case {
        const char* kind;
        int progress, points;
        const char* text;
        float fill;
        // For each mark: x is ticked, ^ is jumping.
        const char* marks;
    };
    // The gifts are at levels 1, 6, 12, 20, 35, 55 and on to 700; the Flumos' goals are 8, 18 and 32.
    const Case cases[] = {
        {"save_baby_flumos", 1, 13, "13/18", 0.5f, "x^-"}, {"save_baby_flumos", 3, 40, "40/32", 1, "xxx"},
        {"unlock_level", 2, 9, "9/12", 0.625f, "xx^-"},    {"unlock_level", 3, 15, "15/20", 0.1875f, "^---"},
        {"unlock_level", 99, 700, "700/700", 1, "xxxx"},   {"save_baby_flumos", 0, 6, "6/8", 0.25f, "^--"},
    };
    auto& bar = GUIEventProgressController::Build(*canvas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetProgress(c.kind, c.progress, c.points);
        bar.Configure(LiveEvents().GetEventAttributeByName(c.kind));
        bar.Animate();
        driver->RunUntil([&] { return !bar.IsAnimating(); }, "the bar to fill");
        // A jump shows only as a scale other than 1, so the marks are read a moment after the fill
        // has ended.
        driver->Wait(0.2);

        std::string marks;
        for (const Ref<GUIMark>& mark : bar.GetNode().GetAllInChildren<GUIMark>()) {
            const bool isJumping = mark->GiftBoxRectTrans().LocalScale() != Vec2{1, 1};
            marks += isJumping ? '^' : mark->tickImage->GetNode().IsActive() ? 'x' : '-';
        }
        EXPECT_EQ(marks, c.marks);
        // Marks share the bar equally, and the first share counts from zero: with goals 8 and 18,
        // 13 points fill 1/3 + 1/3 * 5/10 = 0.5, and 15 points in a window of four opening at 20
        // fill 1/4 * 15/20 = 0.1875.
        EXPECT_FLOAT_EQ(bar.progressBar->progressBar->FillAmount(), c.fill);
        EXPECT_TRUE(Shows(c.text));
    }
}

TEST_F(EventProgress, TheScrollerFillsItsRowsInTurnAndStopsOnTheLast) {
    // 2 points of 8 stop the first row at 0.25; 7 points are past the gift at 6, so the second row
    // ends full.
    SetProgress("save_baby_flumos", 0, 2);
    SetProgress("unlock_level", 1, 7);
    auto& scroller = GUIQuestScroller::Build(*canvas);
    int completions = 0;
    // The second round starts from where the first has scrolled to.
    for (int round = 1; round <= 2; ++round) {
        scroller.Configure({LiveEvents().GetEventSaveFlumoAttribute(), LiveEvents().GetUnlockLevelEventAttribute()});
        scroller.onAnimateCompleted.Connect(&scroller, [&] { ++completions; });
        scroller.Animate();
        driver->Wait(1.5);
        const auto rows = scroller.GetNode().GetAllInChildren<GUIQuestWinItem>();
        // Rows left over from the first round would make four.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(rows[0]->GetNode().Position().x, scroller.GetNode().Position().x, 0.001f);
        EXPECT_FLOAT_EQ(rows[0]->progressBar->FillAmount(), 0.25f);
        EXPECT_EQ(rows[1]->progressBar->FillAmount(), 0);

        driver->RunUntil([&] { return scroller.AnimateState() == GUIQuestScroller::State::NORMAL; }, "the last row");
        EXPECT_NEAR(rows[1]->GetNode().Position().x, scroller.GetNode().Position().x, 0.001f);
        EXPECT_EQ(rows[1]->progressBar->FillAmount(), 1);
        // A handler surviving from the first round would count the second one twice and give 3.
        EXPECT_EQ(completions, round);
    }
}

} // namespace
