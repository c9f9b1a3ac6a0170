/*
 * Plays random shots on random text boards and checks the grid after each turn. RandomBoard writes
 * the board, Open loads it, and PlayTurn fires a shot and collects the balls that the rules took
 * away. Three checks then read the settled board: no other ball has vanished, none hangs loose,
 * and views, cells and colliders agree. A fourth looks for stray views once a board is done. The
 * checks count on the turn being over, which PlayTurn waits for.
 */
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "board/view/ball_colliders.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"

#include <set>

namespace {

// Ten runs of a thousand shots, so that they can go side by side.
constexpr int kRuns = 10;
constexpr int kBoardsPerRun = 25;
constexpr int kShotsPerBoard = 40;
constexpr double kLongestTurnSeconds = 30;
constexpr float kWideShare = 0.05f;

using Balls = std::set<const BaseBallView*>;

// Every kind but the death ball, which would end the level.
const std::vector<std::string> kSpecials{
    "?",       "?:ice",     "G:ice",   "R:rock", "B:creeper", "#",      "*",         "~",       "@",
    "r",       "squirrelG", "worm",    "boss",   "fire",      "rocket", "lightning", "rainbow", "booster:gift",
    "drum0",   "drum1",     "drum2",   "egg",    "clock3",    "spike",  "nospike",   "mask?",   "unmaskR",
    "change?", "add?",      "remove?", "magic?", "dark"};

// Every ball hangs from one above it.
std::string RandomBoard(Engine::RandomGenerator& chance) {
    const int width = chance.Range(9, 13);
    const int rows = chance.Range(3, 14);
    // Relies on Range leaving out its upper end for ints: colors is then at most 4, and the index
    // into "RGBO" at most 3.
    const int colors = chance.Range(2, 5);
    const float specialShare = chance.Range(0.0f, 0.4f);
    // Picks a cell without looking at what is in it, so a controller may point at an empty cell or
    // at itself. Places stop at width - 2, the last one that an odd row has.
    const auto child = [&] { return fmt::format(">{},{}", chance.Range(0, rows), chance.Range(0, width - 1)); };
    const auto ball = [&]() -> std::string {
        if (chance.Value() >= specialShare)
            return std::string(1, "RGBO"[chance.Range(0, colors)]);
        if (chance.Value() < 0.9f)
            return chance.Pick(kSpecials);
        std::string controller = chance.Value() < 0.7f ? "R:lock" : "smoke";
        controller += child();
        return controller + child();
    };

    std::string board;
    std::set<std::pair<int, int>> filled;
    for (int row = 0; row < rows; ++row) {
        std::string previous = ".";
        // With a width of 9, an even row has columns 0 to 16 in steps of two, nine places, and an
        // odd row 1 to 15, eight places.
        for (int col = row % 2; col < 2 * width - 1; col += 2) {
            const bool hangs = row == 0 || filled.contains({row - 1, col - 1}) || filled.contains({row - 1, col + 1});
            if (hangs && chance.Value() < 0.85f)
                filled.insert({row, col});
            // Now and then a ball two cells wide.
            const bool widens = previous.find_first_of(".=>") == std::string::npos && chance.Value() < kWideShare;
            // A ball is widened once at most, and a controller not at all: a '.', '=' or '>' in
            // the previous text rules it out.
            previous = !filled.contains({row, col}) ? "." : widens ? "=" : ball();
            board += previous + " ";
        }
        board += "\n";
    }
    return board;
}

class RandomShots : public PlayedLevelTest, public testing::WithParamInterface<int> {
protected:
    static BoardLogic& Logic() { return *Board().Logic(); }

    // Gives the balls that the rules popped or dropped.
    Balls PlayTurn(float degrees) {
        Balls removed;
        Playtest::Shoot(driver, degrees);
        EXPECT_FALSE(Board().IsWaitingForShot()) << "nothing was fired";
        fired += !Board().IsWaitingForShot();
        // Reads the lists at each poll, as a ball may have left them again by the end of the turn.
        // The set holds bare addresses, which are compared but not followed.
        const auto hasEnded = [&] {
            for (const auto* list : {&Logic().ShouldPopBalls(), &Logic().ShouldDropBalls()})
                for (const Ref<BaseBallView>& ball : *list)
                    removed.insert(ball.Get());
            return Board().IsWaitingForShot() && Playtest::IsAiming();
        };
        driver.RunUntil(hasEnded, "the end of the turn", kLongestTurnSeconds);
        return removed;
    }

    static void ExpectNoneOverwritten(const BoardLogic::Views& before, const Balls& removed) {
        for (int cell = 0; cell < std::ssize(before); ++cell)
            EXPECT_TRUE(!before[cell] || Logic().BallAt(cell) == before[cell] || removed.contains(before[cell].Get()))
                << "cell " << cell;
    }

    // By where the balls are seen, not by the grid's own idea of neighbours. A wide ball is seen by each of its cells'
    // colliders, and one of them that is held holds them all.
    static void ExpectNoneFloating() {
        const BoardScaler& scaler = *Board().Scaler();
        const float touching = scaler.GetColumnWidth() * 1.01f;
        using Places = std::vector<Vec2>;
        std::vector<Places> held;
        std::vector<Places> loose;
        for (const Ref<BaseBallView>& ball : Logic().Balls()) {
            Places places;
            for (const Ref<BaseCollider>& collider : ball->Colliders())
                places.push_back(ball->GetNode().LocalPosition() + collider->GetNode().Position() -
                                 ball->GetNode().Position());
            // These need no neighbour: a cloud, or a ball with a collider at the height of row 0,
            // with 0.01 of slack for rounding.
            const bool holdsItself =
                ball->Type() == BallType::CloudBall ||
                std::ranges::any_of(places, [&](Vec2 place) { return place.y > scaler.GetPosYByHexRow(0) - 0.01f; });
            (holdsItself ? held : loose).push_back(places);
        }
        // Spreads outwards from the held balls. The list grows inside the loop, so it is walked by
        // index and the current holder is copied into the lambda: appending may move the vector's
        // storage and leave references dangling. Each loose ball moves over once at most, and what
        // remains touches nothing that is held.
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto touches = [&, holder = held[i]](const Places& ball) {
                return std::ranges::any_of(holder, [&](Vec2 from) {
                    return std::ranges::any_of(ball, [&](Vec2 to) { return Engine::Distance(from, to) < touching; });
                });
            };
            std::ranges::copy_if(loose, std::back_inserter(held), touches);
            std::erase_if(loose, touches);
        }
        EXPECT_EQ(loose.size(), 0u);
    }

    static void ExpectViewsInTheirCells() {
        EXPECT_EQ(Logic().CellCount(), Logic().Rows() * Logic().Cols());
        for (int cell = 0; cell < Logic().CellCount(); ++cell) {
            if (const Ref<BaseBallView> ball = Logic().BallAt(cell)) {
                const std::vector<int>& cells = ball->IndexGroup();
                const auto place = std::ranges::find(cells, cell);
                const Vec2 center = Board().Scaler()->GetGroupRectByHexIndex(cells).Center();
                const bool isWhole = std::ranges::all_of(cells, [&](int its) { return Logic().BallAt(its) == ball; });
                const bool isShown = ball->GetNode().IsActive() && place != cells.end() && isWhole &&
                                     Engine::Distance(ball->GetNode().LocalPosition(), center) < 0.01f;
                // isShown has to come first: it rules out that place is the end, and the equal
                // sizes then keep the index in range. Colliders are matched to cells by their
                // order in the group.
                const bool canBeHit =
                    isShown && cells.size() == ball->Colliders().size() &&
                    ball->Colliders().at(place - cells.begin())->GetNode().Get<Engine::Collider>()->IsEnabled();
                EXPECT_TRUE(canBeHit && !ball->Damage().IsHit()) << ToString(ball->Type()) << " in cell " << cell;
            }
        }
    }

    int fired = 0;

    void ExpectNoViewLeftOver() {
        // Gives popping and falling balls time to go. A view still in the container must then be
        // the one that the grid has in the first of its cells.
        driver.Wait(4);
        for (const Ref<BaseBallView>& ball : Board().Spawner()->ballContainer->GetAllInChildren<BaseBallView>())
            EXPECT_EQ(Logic().BallAt(ball->IndexGroup().at(0)), ball) << ToString(ball->Type());
    }
};

TEST_P(RandomShots, KeepTheBoardSound) {
    Engine::RandomGenerator chance(GetParam() + 1);
    for (int board = 0; board < kBoardsPerRun && !HasFailure(); ++board) {
        const std::string text = RandomBoard(chance);
        SCOPED_TRACE("\n" + text);
        Open(text, [](LevelData& level) {
            // Far more than 40 shots can use, and more targets than the board has cells, so the
            // level should end neither for want of balls nor by a win.
            level.availableBallAmount = 999;
            level.targetBallAmount = 999;
            level.colorRandomAmount = 3;
            level.comboBoosterRewards = {BallType::BoosterFireball, BallType::BoosterRocket, BallType::BoosterLighting,
                                         BallType::BoosterRainbow};
        });

        for (int shot = 0; shot < kShotsPerBoard && !HasFailure(); ++shot) {
            SCOPED_TRACE(shot);
            // A copy by value: a reference would follow the grid through the turn and compare it
            // with itself.
            const BoardLogic::Views before = Logic().BallViews();
            ExpectNoneOverwritten(before, PlayTurn(chance.Range(21.0f, 159.0f)));
            ExpectNoneFloating();
            ExpectViewsInTheirCells();
        }
        ExpectNoViewLeftOver();
        EXPECT_THAT(driver.TakeErrorLines(), testing::IsEmpty());
    }
    // Every shot of the run was played: the ten runs make ten thousand.
    RecordProperty("shots", fired);
    // 25 * 40 = 1000. A run cut short by a failure, or with a shot that was refused, stays below
    // it.
    EXPECT_EQ(fired, kBoardsPerRun * kShotsPerBoard);
}

INSTANTIATE_TEST_SUITE_P(, RandomShots, testing::Range(0, kRuns));

} // namespace
