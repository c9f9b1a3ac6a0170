/*
 * Lets the playtest bot play small boards drawn as text and checks both its choices and its
 * picture of the board. The first tests give it just the balls needed to win, so a wrong choice
 * loses the level. The others compare what Look reports with the real board.
 */
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "playtest/bot/look.h"

namespace {

using BotTest = PlayedLevelTest;

// The level's queue holds each colour one higher than BallColor does, hence the shift.
void Load(LevelData& level, std::vector<int> colors, int moves) {
    for (int& color : colors)
        ++color;
    level.ballColorsInQueue = std::move(colors);
    level.availableBallAmount = moves;
}

TEST_F(BotTest, SwapsAndBanksToCutAStem) {
    constexpr char kShielded[] = R"(
        . . . . . G . . . . .
         . . . . G G . . . .
        . . . . . G . . . . .
         . . . # # # # . . .
        . . . . # b # . . . .
         . . . . # # . . . .
    )";
    // Blue is loaded first but the stem is green, and blockers cover it from below. A win with one
    // shot needs the swap and a bounce off the wall.
    Open(kShielded, [](LevelData& level) { Load(level, {BallColor::kBlue, BallColor::kGreen}, 2); });
    const Engine::Json result = Play("bot");
    EXPECT_TRUE(result["won"].AsBool());
    EXPECT_EQ(result["shots"].AsInt(), 1);
}

TEST_F(BotTest, SetsAPairUpAndKeepsClearOfThePumpkin) {
    constexpr char kLoneFlumo[] = R"(
        . . . . # # # . . . .
         . . . death r . . . . .
    )";
    // Two reds for a single red ball: the first can only make a pair, and the second has to
    // complete it.
    Open(kLoneFlumo, [](LevelData& level) { Load(level, {BallColor::kRed, BallColor::kRed}, 2); });
    EXPECT_TRUE(Play("bot")["won"].AsBool());
}

// The bot keeps its own picture of the rules, and levels are tuned by it: the two must not drift apart.
TEST_F(BotTest, ForeseesWhatAShotDoesToTheBoard) {
    constexpr char kMixed[] = R"(
        b B G G R R R G G B B
         B O O G R R G O O B
        O O rocket # G:ice G:ice B:ice # lightning O O
         R R:creeper R:creeper B B G G fire R R
        * G G:lock>3,1>3,2 G @ R R O:rock rainbow B *
         . B B . O O . ~ B .
    )";
    int checked = 0;
    for (int game = 0; game < 6; ++game) {
        Open(kMixed, [](LevelData& level) { level.availableBallAmount = level.targetBallAmount = 99; });
        for (int shot = 0; shot < 8; ++shot) {
            Playtest::Sight sight = Playtest::Look(Board());
            const Playtest::Aim aim = driver.Chance().Pick(sight.aims);
            // The forecast is played before the real shot, from the same cell and ball.
            sight.board.Play(aim.cell, sight.queue[0]);
            Playtest::Shoot(driver, aim.angle);
            Play("until aiming");
            // What comes down from above the screen cannot be foreseen, so this game ends without
            // a comparison.
            if (sight.hasHiddenRows)
                break;
            for (int cell = 0; cell < sight.board.CellCount(); ++cell)
                ASSERT_EQ(sight.board.Holds(cell), bool(Board().Logic()->BallAt(cell)))
                    << "game " << game << ", shot " << shot << " into " << aim.cell << ", cell " << cell;
            ++checked;
        }
    }
    // At most 6 * 8 = 48 shots are compared; the bound keeps early ends from emptying the test.
    EXPECT_GT(checked, 30);
}

TEST_F(BotTest, SeesNothingAboveTheScreen) {
    std::string tall = "r R R R R R R R R R R\n";
    for (int row = 1; row < 20; ++row)
        tall += "G G G G G G G G G G\n";
    Open(tall);

    const Playtest::Sight sight = Playtest::Look(Board());
    EXPECT_TRUE(sight.hasHiddenRows);
    EXPECT_EQ(sight.board.LowestRow(), 7);
}

} // namespace
