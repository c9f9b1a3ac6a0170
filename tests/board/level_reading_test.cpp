/*
 * Checks how levels get from JSON, XML and text boards into LevelData, and also the cells of a
 * BallShape and the art names in the shipped tables. Text boards often serve as the yardstick:
 * they draw on the same ball table as the parsers, so equal Stats() mean the same record. A cell's
 * index is row * columns + column, with even columns in even rows and odd ones in odd rows. Broken
 * JSON is logged and gives no level, broken XML throws LevelError and a bad text board
 * std::invalid_argument.
 */
#include "board/level/flumo_pop_level_parser.h"
#include "board/level/level_json_parser.h"
#include "board/level/level_reading.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "board/settings/booster_configures.h"
#include "board/settings/icon_for_target_configures.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <fstream>
#include <set>

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using enum BallType;

namespace {

class LevelFiles : public WorldTest {
protected:
    // Gives {"data": {...}}, as fmt reads doubled braces as single ones. With false as the last
    // argument a read also shuffles the colours, so tests through here must not count on a fixed
    // one.
    std::shared_ptr<LevelData> Parse(std::string_view fields) {
        return LevelJsonParser::ParseLevel(fmt::format(R"({{"data": {{{}}}}})", fields), balls, false);
    }
    std::shared_ptr<LevelData> ParseSmall(std::string_view fields) {
        return Parse(fmt::format(R"("rows": 2, "columns": 5, {})", fields));
    }

    // grid_y counts rows upwards from the lowest, unlike the rows of ballArray. Further attributes
    // go into more as raw text.
    static std::string Bubble(int x, int y, int typeID, int variant = 0, int dataValue = 0, const char* more = "") {
        return fmt::format(
            R"(<Bubble grid_x="{}" grid_y="{}" typeID="{}" normalBubbleSubType="{}" dataValue="{}" {}/>)", x, y, typeID,
            variant, dataValue, more);
    }
    std::shared_ptr<LevelData> Convert(const std::string& bubbles) {
        // The stream is a temporary, so the file is written out and closed by the end of this
        // statement, before the parser opens it.
        std::ofstream(file) << R"(<Level star1="10" star2="20" star3="30" remainingBubble="7">)" << bubbles
                            << "</Level>";
        return FlumoPopLevelParser::LoadLevel(file, balls);
    }

    BallsConfigure& balls = BallsConfigure::Shipped();
    TempFolder folder;
    std::filesystem::path file = folder.Path() / "level";
};

TEST_F(LevelFiles, AbsentSettingsHaveTheirDefaults) {
    const auto level = ParseSmall(R"("goals": [5], "usableBoosters": [0])");
    // Short lists are filled up, goals with 0 and boosters with 1.
    EXPECT_THAT(level->goalPointArray, ElementsAre(5, 0, 0));
    EXPECT_THAT(level->usableBoosterArray, ElementsAre(0, 1, 1, 1));
    EXPECT_THAT(level->ballColorsInQueue, ElementsAre(0, 0, 0));
    EXPECT_EQ(level->boosterTypeInGUI, RandomBooster);
    EXPECT_THAT(level->comboBoosterRewards, ElementsAre(BoosterFireball));
    EXPECT_THAT(ParseSmall(R"("rewardBooster": {"type": 30})")->comboBoosterRewards,
                ElementsAre(BoosterFireball, BoosterLighting, BoosterRocket));
    EXPECT_THAT(ParseSmall(R"("rewardBooster": {"type": 30}, "rewardComboBoosters": [23])")->comboBoosterRewards,
                ElementsAre(BoosterRainbow));
}

TEST_F(LevelFiles, EveryReadRecoloursBallsQueueAndPlaceholdersAlike) {
    const auto source = TextBoard::ToLevel("R r G magic? booster:gift ?", balls);
    // Queue entries are a colour plus one, which leaves 0 for an entry without a colour: it stays
    // 0 in each read, while the red entry follows the red balls.
    source->ballColorsInQueue = {0, BallColor::kRed + 1};
    source->colorRandomAmount = 1;
    const std::string json = LevelJsonParser::ToJSON(*source);

    std::set<int> shownAsRed;
    // Were the five colours equally likely, 40 reads would miss a given one with a chance of 0.8
    // to the 40th, about 0.00013.
    for (int read = 0; read < 40; ++read) {
        const auto level = LevelJsonParser::ParseLevel(json, balls, false);
        const auto& cells = level->ballArray;
        const int red = cells[0]->Subtype();
        shownAsRed.insert(red);
        EXPECT_EQ(cells[2]->Subtype(), red);
        EXPECT_THAT(level->colorIndexArray, ElementsAre(red, cells[4]->Subtype()));
        EXPECT_THAT(level->ballColorsInQueue, ElementsAre(0, red + 1));
        EXPECT_EQ(cells[6]->Stats(), balls.GetBallByType(MagicBall, red, ShieldType::None));
        EXPECT_THAT(cells[8]->Type(), AnyOf(BoosterFireball, BoosterRocket, BoosterLighting));
        EXPECT_EQ(cells[10]->Type(), RandomColorBall);
    }
    EXPECT_EQ(shownAsRed.size(), 5u);
}

TEST_F(LevelFiles, AnExportReadsBackTheSameForEditing) {
    // "boss =" is one ball over cells 0 and 2. The board has 5 columns, so the lock in row 1 is
    // cell 6 and its child >1,1 is cell 1 * 5 + 2 * 1 + 1 = 8.
    const auto source = TextBoard::ToLevel("boss = mask? \n ?:lock>1,1 clock5", balls);
    source->SetName("Den");
    source->comboBoosterRewards = {BoosterRocket};
    source->ballColorsInQueue = {0};
    ASSERT_TRUE(LevelJsonParser::ExportLevelToJSON(*source, file));

    const auto level = LevelJsonParser::LoadLevelFromJSONFile(file, balls);
    // Equal text needs a read that keeps colours and placeholders as written, which the
    // recolouring read of the test before could not promise.
    EXPECT_EQ(LevelJsonParser::ToJSON(*level), LevelJsonParser::ToJSON(*source));
    EXPECT_EQ(level->targetBallAmount, 1);
    EXPECT_EQ(level->ballArray[0], level->ballArray[2]);
    EXPECT_EQ(level->ballArray[4]->Type(), MaskOnBallRandomColor);
    EXPECT_THAT(level->ballArray[6]->ChildBallIndexList(), ElementsAre(8));
    EXPECT_THROW(LevelJsonParser::ExportLevelToJSON(*source, folder.Path() / "no" / "level"), LevelError);
}

TEST_F(LevelFiles, ABrokenLevelIsLoggedAndNotLoaded) {
    const auto withBall = [](const char* ball) { return fmt::format(R"("rows": 2, "columns": 5, "map": [{}])", ball); };
    // A check of the index alone would let some of these through: x 6 in row 0 gives 6 and x -1 in
    // row 1 gives 4, both within the ten cells, so each axis needs its own bounds. Others break
    // the parity of a row (x 1 in row 0), the odd width (6 columns), the range of five colours (5)
    // or of an int (2000000000 * 21 cells), or put two balls in cell 2.
    const std::string broken[] = {
        "not json",
        R"("rows": 0, "columns": 5)",
        R"("rows": 2, "columns": -5)",
        R"("rows": 2, "columns": 6)",
        R"("rows": 2000000000, "columns": 21)",
        R"("rows": 2, "columns": 5, "randColors": 6)",
        R"("rows": 2, "columns": 5, "colors": [5])",
        R"("rows": 2, "columns": 5, "colorsInQueue": [-2147483648])",
        withBall(R"({"subtype": 5, "group": [{"x": 0, "y": 0}]})"),
        withBall(R"({"type": 7, "group": [{"x": 0, "y": 0}]})"),
        withBall(R"({"group": [{"x": 6, "y": 0}]})"),
        withBall(R"({"group": [{"x": -1, "y": 1}]})"),
        withBall(R"({"group": [{"x": 0, "y": 2}]})"),
        withBall(R"({"group": [{"x": 1, "y": 0}]})"),
        withBall(R"({"group": [{"x": 0, "y": 0}, {"x": 2, "y": 0}]}, {"type": 1, "group": [{"x": 2, "y": 0}]})"),
    };
    for (const std::string& fields : broken) {
        const Engine::Log::Capture errors;
        EXPECT_FALSE(Parse(fields)) << fields;
        EXPECT_EQ(errors.Lines().size(), 1u) << fields;
    }
}

TEST_F(LevelFiles, TheTargetCanBeReadWithoutTheLevel) {
    int quest = -1;
    int target = -1;
    LevelJsonParser::LoadLevelTargetInfo("Data/Levels/level_1", quest, target);
    EXPECT_EQ(quest, static_cast<int>(LevelData::QuestType::Rescue));
    EXPECT_EQ(target, static_cast<int>(QuestFlumo));
    LevelJsonParser::LoadLevelTargetInfo("Data/Levels/none", quest, target);
    EXPECT_EQ(target, 0);
}

TEST_F(LevelFiles, AnUnknownBallLeavesItsCellEmpty) {
    const Engine::Log::Capture errors;
    const auto level = ParseSmall(R"("map": [{"type": 1, "shieldType": 2, "group": [{"x": 0, "y": 0}]}])");
    // Unlike a cell out of range, a kind without a record costs just its own ball: the level is
    // still returned.
    EXPECT_FALSE(level->ballArray[0]);
    EXPECT_TRUE(errors.Contains("Missing ball type: ObstacleBall | subtype: 0 | shieldType: Leaf"));
}

TEST_F(LevelFiles, XmlRowsHangFromTheTopAndAnOddOneFromObstacles) {
    // The top bubble is in an odd row, which cannot become row 0 without losing its sideways
    // offset. A row of obstacles goes above it, so grid_y 5 becomes row 1 and grid_y 0 row 6. With
    // 23 columns, x 11 in row 6 is cell 6 * 23 + 2 * 11.
    const auto odd = Convert(Bubble(0, 5, 5) + Bubble(11, 0, 6));
    EXPECT_EQ(odd->Rows(), 7);
    EXPECT_EQ(odd->ballArray[22]->Type(), ObstacleBall);
    EXPECT_EQ(odd->ballArray[23 + 1]->Type(), BoosterFireball);
    EXPECT_EQ(odd->ballArray[6 * 23 + 22]->Type(), BoosterLighting);
    EXPECT_THAT(odd->goalPointArray, ElementsAre(10, 20, 30));
    EXPECT_EQ(odd->availableBallAmount, 7);

    const auto even = Convert(Bubble(0, 8, 52, 51, 0, R"(randomBubbleId="7")") +
                              Bubble(1, 8, 27, 51, 0, R"(randomBubbleId="2")") + Bubble(2, 8, 27, 51));
    EXPECT_EQ(even->Rows(), 7);
    EXPECT_EQ(even->targetBallAmount, 3);
    // A randomBubbleId overrides the colour: types 52 and 27 with different ids end as the same
    // record, while 27 with the same variant but no id gives another.
    EXPECT_EQ(even->ballArray[0]->Stats(), even->ballArray[2]->Stats());
    EXPECT_NE(even->ballArray[0]->Stats(), even->ballArray[4]->Stats());
}

TEST_F(LevelFiles, XmlKindsMapToShippedBalls) {
    const struct {
        int typeID, variant, dataValue;
        const char* ball;
    } cases[] = {
        {69, 0, 0, "V"},          {3, 62, 0, "magicR"},
        {1, 51, 0, "g"},          {2, 123, 0, "O:rock"},
        {28, 86, 0, "mask?"},     {61, 0, 0, "?"},
        {16, 0, 12, "O:creeper"}, {45, 0, -1, "?:lockL"},
        {26, 0, 50, "change?"},   {66, 0, 0, "booster:gift"},
        {33, 0, 0, "drum1"},      {129, 0, 0, "clock4"},
        {300, 0, 9, "addV"},      {999, 0, 0, "?"},
    };
    for (const auto& [typeID, variant, dataValue, ball] : cases)
        EXPECT_EQ(Convert(Bubble(0, 2, typeID, variant, dataValue))->ballArray[0]->Stats(),
                  TextBoard::ToLevel(ball, balls)->ballArray[0]->Stats())
            << ball;

    const Engine::Log::Capture missingRecords;
    // Sweeps 301 types by 8 variants, with dataValue going from -1 to 6 alongside, to show that
    // none of these mixes asks for a record the table lacks.
    for (int typeID = 0; typeID <= 300; ++typeID) {
        std::string row;
        int x = 0;
        for (const int variant : {0, 14, 15, 51, 62, 86, 87, 123}) {
            row += Bubble(x, 2, typeID, variant, x - 1);
            ++x;
        }
        Convert(row);
    }
    EXPECT_THAT(missingRecords.Lines(), IsEmpty());
}

TEST_F(LevelFiles, BrokenXmlIsAnErrorForTheCaller) {
    // No file has been written yet, so this is the case of a missing one.
    EXPECT_THROW(FlumoPopLevelParser::LoadLevel(file, balls), LevelError);
    // x 11 fits an even row, but in an odd one it would be column 2 * 11 + 1 = 23, past the last,
    // 22. The largest int as grid_y leaves no room to add one when counting rows, and the last
    // pair shares a cell.
    for (const std::string& bubbles : {std::string("<Bubble"), std::string(R"(<Bubble grid_x="1"/>)"),
                                       Bubble(0, 2, 0, 0, 0, R"(randomBubbleId="1x")"), Bubble(11, 1, 0),
                                       Bubble(-1, 1, 0), Bubble(0, 2147483647, 0), Bubble(3, 2, 0) + Bubble(3, 2, 1)})
        EXPECT_THROW(Convert(bubbles), LevelError) << bubbles;
}

TEST_F(LevelFiles, ATextBoardRefusesWhatItCannotRead) {
    for (const char* board : {"R R \n R R", "R X", "R #:ice", "= R", "R squirrel?"})
        EXPECT_THROW(TextBoard::ToLevel(board, balls), std::invalid_argument) << board;
}

TEST(BallShape, LiesWhollyOnTheBoardOrNotAtAll) {
    const BallShape triangle(2, 3, {0, 1, 0, 1, 0, 1});
    // The first marked cell of the mask sits on the root, so root 2 also covers 2 + 5 - 1 = 6 and
    // 2 + 5 + 1 = 8. Roots 0 and 4 would run over the left and right edges, and root 6 below the
    // last row.
    EXPECT_THAT(triangle.GetBallsIndexInWorldMap(2, 2, 5), ElementsAre(2, 6, 8));
    for (const int root : {0, 4, 6})
        EXPECT_THAT(triangle.GetBallsIndexInWorldMap(root, 2, 5), IsEmpty()) << root;
    EXPECT_THAT(BallShape(1, 1, {0}).GetBallsIndexInWorldMap(4, 2, 5), ElementsAre(4));
}

TEST_F(LevelFiles, TheTablesNameRealArtAndOnlyShieldsThatAViewCanBreak) {
    std::set<std::string> sprites;
    for (const BallStats& ball : balls.Balls) {
        sprites.insert({ball.Texture(), ball.Icon()});
        const bool isColorBall = ball.Type() == ColorBall || ball.Type() == RandomColorBall;
        EXPECT_NE(ball.Shield(), ShieldType::Leaf);
        // Among shielded balls, a colour ball may have any shield left but the gift box, and the
        // other kinds nothing except the gift box.
        EXPECT_TRUE(ball.Shield() == ShieldType::None || isColorBall != (ball.Shield() == ShieldType::GiftBox));
    }
    for (const BoosterField& booster : BoosterConfigures::Shipped().boosters)
        sprites.insert(booster.icon);
    for (const IconForTargetField& target : IconForTargetConfigures::Shipped().items)
        sprites.insert(target.icon);
    sprites.erase("");
    for (const std::string& sprite : sprites)
        EXPECT_TRUE(Engine::Sprite::Exists(sprite)) << sprite;
}

} // namespace
