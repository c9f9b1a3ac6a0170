/*
 * Checks the level nodes along the road against the save, the shipped layout and the landscape.
 * Most cases launch with a highest won level, move the map by script or by restart, and then
 * compare nodes with MapRoad::Shipped(). Positions there are indexed from 0 and levels from 1, so
 * index n belongs to level n + 1, the next one after n wins. One case leaves the road alone and
 * takes the layout aid through a save, a spawn and a second save.
 */
#include "map/map_test.h"

#include "core/persistence/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "map/landscape/map_region.h"
#include "map/nodes/button_position_retriver.h"
#include "map/nodes/level_config_database.h"

#include <numeric>

namespace {

using LevelNodes = MapTest;

// -1 when they are hidden.
int StarsOn(const LevelSelectButton& node) {
    // An earned star is known by its sprite alone, so 0 means that stars are shown but none is
    // earned.
    const auto stars = node.starsContainer->GetAllInChildren<SpriteRenderer>();
    const auto isEarned = [&](const Ref<SpriteRenderer>& star) { return star->GetSprite() == node.normalStarSprite; };
    return stars.empty() ? -1 : static_cast<int>(std::ranges::count_if(stars, isEarned));
}

TEST_F(LevelNodes, ShowTheStarsLocksAndAvatarOfTheSaveAfterARestart) {
    // The three saves are a normal one, one whose star count is not a number, and one with zero
    // stars. They must read as 2, hidden and 0, and level 41, which has no save, stays hidden too.
    Launch(40, "set SAVE_LEVEL_38 \"2|5400\"\nset SAVE_LEVEL_39 \"junk|1\"\nset SAVE_LEVEL_40 \"0|10\"");
    Play("restart\nmap");

    const Vec2 next = MapRoad::Shipped().LevelPositions()[40];
    EXPECT_FLOAT_EQ(CameraY(), next.y);
    EXPECT_EQ(Node::FindByName("Avatar")->Position(), next);
    // Nodes must already stand 15 levels below the next level, 41, and 14 above it.
    EXPECT_TRUE(NodeOf(26) && NodeOf(55));
    EXPECT_EQ(StarsOn(*NodeOf(38)), 2);
    EXPECT_EQ(StarsOn(*NodeOf(39)), -1);
    EXPECT_EQ(StarsOn(*NodeOf(40)), 0);
    EXPECT_EQ(StarsOn(*NodeOf(41)), -1);
    EXPECT_TRUE(NodeOf(41)->VCollider()->IsEnabled());
    EXPECT_FALSE(NodeOf(42)->VCollider()->IsEnabled());
}

TEST_F(LevelNodes, WinLevelAfterLevelByNextAndFindTheMapAsItWasAfterARestart) {
    Launch(0, "set SAVE_FIRST_TIME_CLICK_PLAY 1\nset shown_unlock_level_tutorial 1");
    Play("click level_1\nuntil popup Popup_LevelSelect\ntap play");
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        Play(fmt::format("bot\nuntil popup Win Popup\nexpect SAVE_HIGHEST_LEVEL {}\nwait 8\ntap next\n"
                         "until scene Map\nuntil popup Popup_LevelSelect\ncheck text Level {}",
                         level, level + 1));
        // The second round starts from the popup that the first win's next button opened. After
        // the second win that popup is left alone, and the restart below must rebuild the map from
        // the save.
        if (level == 1)
            Play("tap play");
    }
    // Read before the restart, so that the nodes are compared with what the wins stored.
    const std::array<int, 2> stars{DataManager::GetStarsByLevel(1), DataManager::GetStarsByLevel(2)};
    EXPECT_THAT(stars, testing::Each(testing::Gt(0)));

    Play("restart\nmap");
    EXPECT_EQ(StarsOn(*NodeOf(1)), stars[0]);
    EXPECT_EQ(StarsOn(*NodeOf(2)), stars[1]);
    EXPECT_EQ(StarsOn(*NodeOf(3)), -1);
    EXPECT_EQ(Node::FindByName("Avatar")->Position(), MapRoad::Shipped().LevelPositions()[2]);
    EXPECT_TRUE(NodeOf(3)->VCollider()->IsEnabled());
    EXPECT_FALSE(NodeOf(4)->VCollider()->IsEnabled());
}

TEST_F(LevelNodes, ADragFromEndToEndShowsEveryLevelOnceAndInOrder) {
    Launch(MapRoad::kLevelCount, "", {.screenSize = {720, 1600}});
    const std::vector<Vec2>& places = MapRoad::Shipped().LevelPositions();
    std::vector<int> seen;
    // A level within a node's height of the view must have its node by now, or it would pop into sight.
    const auto look = [&] {
        const Rect view = Camera::MainView();
        const auto nodes = Node::FindByName("Levels")->GetAllInChildren<LevelSelectButton>();
        for (int level = MapRoad::kLevelCount; level >= 1; --level) {
            const Vec2 place = places[static_cast<std::size_t>(level - 1)];
            if (place.y < view.min.y - 1 || place.y > view.max.y + 1)
                continue;
            const auto shows = [&](const Ref<LevelSelectButton>& node) {
                return node->LevelId() == level && Engine::Distance(node->GetNode().Position(), place) < 0.2f;
            };
            // A fatal assertion leaves only this lambda, which is why the drag loop also asks
            // HasFatalFailure().
            ASSERT_EQ(std::ranges::count_if(nodes, shows), 1) << "level " << level;
            // A level stays in view for many frames but is noted once, when it is lower than the
            // last one noted. A level passed over cannot be added later, so it is missing from the
            // final comparison.
            if (seen.empty() || level < seen.back())
                seen.push_back(level);
        }
    };
    driver->SetDraw(look);
    // The exchange stores the present camera height and returns the one before, so the loop ends
    // after a drag that no longer moves the map.
    for (float before = 0; std::exchange(before, CameraY()) != CameraY() && !HasFatalFailure();)
        Play("drag 700 1400 700 300 0.5\nwait 0.2");

    std::vector<int> countdown(MapRoad::kLevelCount);
    // Filling from the back puts 1 last, so the list runs from kLevelCount down to 1, the order in
    // which the drags meet the levels.
    std::iota(countdown.rbegin(), countdown.rend(), 1);
    EXPECT_EQ(seen, countdown);
    // The draw callback is still set, so the nodes are checked on the way up as well. The list of
    // seen levels cannot grow any more, as it already ends in 1.
    for (int swipe = 0; swipe < 12; ++swipe)
        Play("drag 700 300 700 1400 0.5\nwait 0.2");
    EXPECT_GT(CameraY(), MapRoad::Shipped().LapHeight());
}

TEST_F(LevelNodes, StandOnWaterExactlyWhereTheLakeIs) {
    Launch(80 + MapRoad::kLevelsPerLap);
    // Counting starts at the end of the first lap, so the first increment gives the first level of
    // the second lap. The increment sits in the condition so that levels without a node are
    // counted too.
    int level = MapRoad::kLevelsPerLap;
    int checked = 0;
    for (std::size_t region = 0; region < MapRoad::Shipped().Stretches().size(); ++region)
        for (std::size_t i = 0; i < MapRoad::Shipped().Stretches()[region].levels.size(); ++i)
            if (const Ref<LevelSelectButton> node = NodeOf(++level)) {
                // These two levels are expected without water whatever their region's paint says.
                const bool onIsland = level == 190 || level == 191;
                EXPECT_EQ(node->waterNode->IsActive(), MapRegion::Paint(region).isWater && !onIsland) << level;
                ++checked;
            }
    EXPECT_EQ(level, 2 * MapRoad::kLevelsPerLap);
    // Guards against a loop that finds no nodes and so passes without comparing anything.
    EXPECT_EQ(checked, 30);
}

TEST_F(LevelNodes, EveryLandscapeIsWholeAndCheapToDraw) {
    Launch(MapRoad::kLevelsPerLap, "set SAVE_LEVEL_100 \"2|10\"", {.screenSize = {960, 1280}});
    // Drops the lines logged during the launch, so that the check at the end covers only the
    // drags.
    driver->TakeErrorLines();
    Engine::Renderer renderer;
    Engine::NullBackend backend;
    std::size_t mostCalls = 0, mostQuads = 0;
    while (CameraY() > 10) {
        Play("drag 940 1100 940 300 1\nwait 0.1");
        renderer.Draw(Node::Root(), backend);
        // The worst single view counts, so the largest value of the samples is kept, not a sum or
        // a mean.
        mostCalls = std::max(mostCalls, backend.DrawCalls());
        mostQuads = std::max(mostQuads, backend.Quads());
    }
    RecordProperty("draw_calls", static_cast<int>(mostCalls));
    RecordProperty("quads", static_cast<int>(mostQuads));
    EXPECT_LT(mostCalls, 40u);
    EXPECT_LT(mostQuads, 2000u);
    EXPECT_THAT(driver->TakeErrorLines(), testing::IsEmpty());
}

TEST_F(LevelNodes, AfterAWinTheAvatarWalksOnAndTheNextLevelOpensIfThereIsOne) {
    // Stands in for a played level: the last level and the NEXT action are stored first, because
    // the map reads them when it opens.
    const auto returnFrom = [&](int level) {
        Launch(level);
        DataManager::SetLastPlayedLevel(level);
        DataManager::SetNextAction(DataManager::Action::NEXT);
        Play("map\nwait 2");
    };
    returnFrom(10);
    Play("check popup Popup_LevelSelect\ncheck text Level 11");
    EXPECT_EQ(Node::FindByName("Avatar")->Position(), MapRoad::Shipped().LevelPositions()[10]);

    // No level follows the last one, so the same NEXT action must open no popup.
    returnFrom(MapRoad::kLevelCount);
    EXPECT_EQ(Popups().ScreenQueueCount(), 0);
    Play("check button level_700");
}

TEST_F(LevelNodes, TheLayoutAidWritesMovedNodesBackUnderTheirLevels) {
    Launch(0);
    Node& tool = Node::Create("Tool");
    // The entry at (9, 9) is old data that the first save has to replace: index 0 ends as (1, 2).
    auto& layout = tool.Add<LevelConfigDatabase>(std::vector<Vec2>{{9, 9}});
    auto& aid = tool.Add<ButtonPositionRetriver>();
    aid.listObject = {Node::Create("a").At(1, 2), Node::Create("b").At(3, 4)};
    aid.buttonsContainer = tool.AddChild("Buttons");
    aid.nodeTemplate = LevelSelectButton::kTemplatePath;
    aid.SaveButtonPosition();
    aid.SpawnButtons();

    aid.buttonsContainer->Find("2")->SetPosition({5, 6});
    // The button named 1 becomes level 3, so the save by id must go by the button's level and not
    // by its name. The layout grows from two entries to three, and index 0 keeps (1, 2) because no
    // button stands for level 1 any more.
    aid.buttonsContainer->Find("1")->SetPosition({7, 8}).Get<LevelSelectButton>()->ConfigureId(3);
    aid.SaveButtonPositionById();

    ASSERT_EQ(layout.Count(), 3);
    EXPECT_EQ(layout.At(0).position, Vec2(1, 2));
    EXPECT_EQ(layout.At(1).position, Vec2(5, 6));
    EXPECT_EQ(layout.At(2).position, Vec2(7, 8));
}

} // namespace
