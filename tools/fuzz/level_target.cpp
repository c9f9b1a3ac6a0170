// The three forms of a level. What any of them reads must survive being written and read again.
#include "board/level/flumo_pop_level_parser.h"
#include "board/level/level_json_parser.h"
#include "board/level/level_reading.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "engine/scene/world.h"
#include "fuzz/fuzz_target.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

namespace Fuzz {

namespace {

constexpr const char* kBoards[] = {
    "R g ?\n B:ice #",         "squirrelB = @\n ^ add?",       "O:lock>1,0 smoke>1,1 r\n V magicR",
    "boss = worm\n drum1 egg", "clock5 fire:gift ~\n maskG b",
};

constexpr const char* kXmlLevel = R"(<Level star1="10" star2="20" star3="30" remainingBubble="7">
<Bubble grid_x="0" grid_y="3" typeID="27" normalBubbleSubType="51" dataValue="0" randomBubbleId="1"/>
<Bubble grid_x="1" grid_y="2" typeID="16" normalBubbleSubType="0" dataValue="2"/>
</Level>)";

constexpr const char* kOldJsonLevel = R"({"data":{"rows":2,"columns":5,"queue":9,"randColors":2,"colors":[0],
"colorsInQueue":[1,0],"rewardBooster":{"type":30},"map":[{"type":1,"group":[{"x":0,"y":0}]}]}})";

// The key of an input picks the parser. A refusal ends as a null level in Parse and as false from
// Read; any other exception leaves Read and counts as a fault.
class LevelTarget : public Target {
public:
    ~LevelTarget() override { close(m_xmlFile); }

    std::vector<Input> Seeds() const override {
        std::vector<Input> seeds{{"xml", kXmlLevel}, {"json", kOldJsonLevel}};
        for (const char* board : kBoards) {
            seeds.push_back({"board", board});
            // Each board also serves as JSON from the game's own writer, beside the older layout
            // above.
            seeds.push_back({"json", LevelJsonParser::ToJSON(*TextBoard::ToLevel(board, m_balls))});
        }
        return seeds;
    }

    bool Read(const Input& input) override {
        const std::shared_ptr<LevelData> level = Parse(input);
        if (!level)
            return false;
        // The product is taken in 64 bits, since a damaged level may claim sizes whose product no
        // int holds. Two rows of five columns need 10 cells.
        if (std::ssize(level->ballArray) != std::int64_t{level->Rows()} * level->Columns())
            throw std::logic_error("the cells do not fill the grid");
        // Stands outside the catches in Parse, so a level that was accepted but cannot be read
        // back raises an exception instead of passing for a refusal.
        LevelJsonParser::ParseLevel(LevelJsonParser::ToJSON(*level), m_balls, true);
        return true;
    }

private:
    std::shared_ptr<LevelData> Parse(const Input& input) try {
        if (input.key == "board")
            return TextBoard::ToLevel(input.text, m_balls);
        // Any key other than "board" and "xml" is read as JSON.
        if (input.key != "xml")
            return LevelJsonParser::ParseLevel(input.text, m_balls, false);
        const std::string path = fmt::format("/proc/self/fd/{}", m_xmlFile);
        // Opening the path empties the file, so nothing of a longer earlier input remains. The
        // temporary stream closes at the end of this statement, which puts the text in place
        // before the parser opens it.
        std::ofstream(path) << input.text;
        return FlumoPopLevelParser::LoadLevel(path, m_balls);
    } catch (const LevelError&) {
        return nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }

    Engine::World m_world;
    BallsConfigure& m_balls = BallsConfigure::Shipped();
    // The XML reader wants a file, and one on the disk would slow it a hundredfold.
    int m_xmlFile = memfd_create("level", 0);
};

} // namespace

std::unique_ptr<Target> MakeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

} // namespace Fuzz
