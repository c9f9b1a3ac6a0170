#include "board/played_level_test.h"
#include "playtest/bot/look.h"

namespace {

using BotTest = PlayedLevelTest;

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
    Open(kLoneFlumo, [](LevelData& level) { Load(level, {BallColor::kRed, BallColor::kRed}, 2); });
    EXPECT_TRUE(Play("bot")["won"].AsBool());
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
