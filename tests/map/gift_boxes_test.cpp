/*
 * Runs the map with an unlock event whose milestones lie at levels 12 and 42, and checks the gift
 * boxes that hang on those two nodes. The fixture's constructor swaps the event config in, so it
 * is in place before a test calls Launch. The cases follow a box through the recycling of its
 * node, tell a tap from a scroll, and hold the boxes back until the tutorial's sweep.
 */
#include "map/map_test.h"

#include "map/map_controller.h"
#include "map/nodes/gift_box_button.h"
#include "map/nodes/level_select_button_spawner.h"

namespace {

class GiftBoxes : public MapTest {
protected:
    GiftBoxes() {
        Json milestones = Json::Array();
        for (const char* level : {"12", "42"})
            milestones.Add(
                Json::Parse(R"({"action": "reach", "reward": [{"name": "coin", "number": 10}]})").Set("time", level));
        Json event =
            Json::Parse(R"({"name": "unlock_level", "state": 1, "priority": -1, "duration": -1, "level_start": "0"})");
        Substitute("remote/EventRemoteConfig.json",
                   Json::Object().Set("event_config", Json::Array().Add(event.Set("condition", milestones))).Dump());
    }
};

TEST_F(GiftBoxes, ShowWithoutTheTutorialPastItsLevelAndFollowARecycledNode) {
    Launch(8);
    Play("check button gift_12");
    const Ref<LevelSelectButton> node = NodeOf(12);
    // The node object is kept while the map scrolls, until it stands for level 42 instead of 12,
    // and its box must change with it. The limit of eight drags turns a node that is never reused
    // into a failed assertion instead of an endless loop.
    for (int drag = 0; drag < 8 && node->LevelId() == 12; ++drag)
        Play("drag 700 200 700 1100 5");
    ASSERT_EQ(node->LevelId(), 42);
    EXPECT_EQ(node->GiftBox()->LevelId(), 42);
}

TEST_F(GiftBoxes, ATapShowsTheRewardButAScrollFromABoxDoesNot) {
    Launch(10);
    const Vec2 place = driver->FindButton("gift_12")->position;
    driver->Drag(place, place - Vec2{0, 150}, 1);
    Play("wait 0.3");
    EXPECT_THAT(Popups().Breadcrumbs(), testing::IsEmpty());
    Play("tap gift_12\nuntil popup Popup_unlockLevelRewarded\ncheck text 10");
}

TEST_F(GiftBoxes, HangHiddenUntilTheTutorialsSweepDropsThem) {
    Launch(0);
    const float start = CameraY();
    const Ref<GiftBoxButton> box = NodeOf(12)->GiftBox();
    EXPECT_FALSE(box->GetNode().IsActive() || box->CanSelect());
    Play("drag 700 200 700 1100 1");
    EXPECT_EQ(CameraY(), start);

    bool done = false;
    MapController::instance()->LevelSpawner()->ShowUnlockLevelTutorial([&] { done = true; });
    driver->RunUntil([&] { return box->GetNode().IsActive(); }, "the box to fall");
    // The box must show while its node is 0.95 to 2.05 units above the camera, as the sweep goes
    // by.
    EXPECT_NEAR(NodeOf(12)->GetNode().Position().y - CameraY(), 1.5f, 0.55f);
    driver->RunUntil([&] { return done; }, "the sweep to end");
    EXPECT_EQ(CameraY(), start);
    EXPECT_TRUE(box->CanSelect());
    EXPECT_EQ(box->State(), GiftBoxButton::AnimationState::ANIMATED);
}

} // namespace
