// Every kind of ball put through the same three trials, and then all of them on one board.
#include "balls/ball_test.h"

#include "balls/rescue/rescue_character.h"
#include "support/fixture_path.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace {

// What a red shot does that lands against the ball and against one of its two red neighbours.
enum class Touch {
    Sticks,       // Nothing pops.
    ShotIsLost,   // The ball stays and the shot does not.
    PopsWithShot, // The two of them pop, and the neighbours stay.
    AllPop,
};
using enum Touch;

struct Kind {
    const char* name;
    const char* cell;
    Touch touch;
    bool outlastsBlast = false;
    // These two apply whenever it pops, and never when it drops.
    int moves = 0;
    bool endsLevel = false;
    int freesCreatures = 0;
    // Left after the touch, beyond what `touch` says.
    int extraBalls = 0;
};

const Kind kKinds[] = {
    {.name = "Flumo", .cell = "r", .touch = AllPop, .freesCreatures = 1},
    {.name = "Squirrel", .cell = "squirrelR", .touch = AllPop, .freesCreatures = 1},
    {.name = "Chestnut", .cell = "@", .touch = PopsWithShot},
    {.name = "Fox", .cell = "boss", .touch = Sticks, .outlastsBlast = true},
    {.name = "Worm", .cell = "worm", .touch = Sticks, .outlastsBlast = true},
    {.name = "Fireball", .cell = "fire", .touch = AllPop},
    {.name = "Rocket", .cell = "rocket", .touch = PopsWithShot},
    {.name = "Lightning", .cell = "lightning", .touch = AllPop},
    // The neighbour that the shot's own search has been through is not taken again.
    {.name = "Rainbow", .cell = "rainbow", .touch = AllPop, .extraBalls = 1},
    {.name = "GiftedFireball", .cell = "fire:gift", .touch = ShotIsLost, .outlastsBlast = true},
    {.name = "GiftedRocket", .cell = "rocket:gift", .touch = ShotIsLost, .outlastsBlast = true},
    {.name = "GiftedLightning", .cell = "lightning:gift", .touch = ShotIsLost, .outlastsBlast = true},
    {.name = "AddMoves", .cell = "addR", .touch = AllPop, .moves = 2},
    {.name = "RemoveMoves", .cell = "removeR", .touch = AllPop, .moves = -2},
    {.name = "ColorChange", .cell = "changeR", .touch = AllPop},
    {.name = "Magic", .cell = "magicR", .touch = AllPop},
    {.name = "Dark", .cell = "dark", .touch = PopsWithShot},
    {.name = "Death", .cell = "death", .touch = PopsWithShot, .endsLevel = true},
    {.name = "Masked", .cell = "maskR", .touch = Sticks, .outlastsBlast = true},
    {.name = "Unmasked", .cell = "unmaskR", .touch = AllPop},
    {.name = "Turtle", .cell = "#", .touch = Sticks, .outlastsBlast = true},
    {.name = "Prickly", .cell = "*", .touch = ShotIsLost, .outlastsBlast = true},
    {.name = "Cloud", .cell = "~", .touch = PopsWithShot},
    {.name = "Drum", .cell = "drum2", .touch = ShotIsLost, .outlastsBlast = true},
    {.name = "Egg", .cell = "egg", .touch = Sticks, .outlastsBlast = true, .extraBalls = 1},
    {.name = "Clock", .cell = "clock5", .touch = Sticks},
    {.name = "SpikesOut", .cell = "spike", .touch = ShotIsLost},
    {.name = "SpikesIn", .cell = "nospike", .touch = Sticks},
    {.name = "SmokeOn", .cell = "smoke>0,0", .touch = PopsWithShot},
    {.name = "SmokeOff", .cell = "nosmoke>0,0", .touch = PopsWithShot},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.cell;
}

class EveryKindTest : public BallTest, public testing::WithParamInterface<Kind> {
protected:
    enum class Fate { Stayed, Popped, Dropped };

    // `{}` in the board stands for the kind. Where a blast may come, a turtle holds a ball out of its reach.
    Ref<BaseBallView> OpenWith(std::string_view board, int row, int cell) {
        OpenEndless(fmt::format(fmt::runtime(board), GetParam().cell));
        return At(row, cell);
    }

    void ExpectFate(Ref<BaseBallView> ball, Fate fate) {
        const Kind& kind = GetParam();
        EXPECT_EQ(std::ranges::count(Grid().Balls(), ball), fate == Fate::Stayed ? 1 : 0);
        EXPECT_EQ(Moves(), kMoves - 1 + (fate == Fate::Popped ? kind.moves : 0));
        EXPECT_EQ(Playtest::IsAiming(), !(fate == Fate::Popped && kind.endsLevel));
        ExpectNothingLeftBehind();

        const auto creatures = InPlay<RescueCharacter>();
        EXPECT_EQ(std::ssize(creatures), kind.freesCreatures);
        for (const Ref<RescueCharacter>& creature : creatures)
            EXPECT_EQ(creature->State(), RescueCharacter::RescueCharacterState::IN_GROUND);
    }
};

TEST_P(EveryKindTest, IsTouchedByAShot) {
    const Ref<BaseBallView> ball = OpenWith("# . . . R {} R . . . .\n B", 0, 5);
    const int others = 2;
    PlayTurn(At(0, 4)->Subtype());

    const Touch touch = GetParam().touch;
    const std::map<Touch, int> ballsLeft{{Sticks, 4}, {ShotIsLost, 3}, {PopsWithShot, 2}, {AllPop, 0}};
    EXPECT_EQ(std::ssize(Grid().Balls()), others + ballsLeft.at(touch) + GetParam().extraBalls);
    ExpectFate(ball, touch == Sticks || touch == ShotIsLost ? Fate::Stayed : Fate::Popped);
}

TEST_P(EveryKindTest, IsCutLoose) {
    const Ref<BaseBallView> ball = OpenWith("B . . . . G G G . . .\n . . . . . . . {}", 1, 7);
    PlayTurn(At(0, 5)->Subtype());
    EXPECT_EQ(Grid().Balls().size(), 1u);
    ExpectFate(ball, Fate::Dropped);
}

TEST_P(EveryKindTest, IsCaughtInABlast) {
    const Ref<BaseBallView> ball = OpenWith("# . . . . fire . {} . . .\n B", 0, 7);
    PlayTurn(StrangeColor());
    ExpectFate(ball, GetParam().outlastsBlast ? Fate::Stayed : Fate::Popped);
}

INSTANTIATE_TEST_SUITE_P(Balls, EveryKindTest, testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.name; });

class CrowdedBoardTest : public BallTest, public testing::WithParamInterface<int> {};

// The bot fails if a turn does not end.
TEST_P(CrowdedBoardTest, SurvivesTheRandomBot) {
    Engine::Random::Generator() = Engine::RandomGenerator(GetParam());
    driver.Chance() = Engine::RandomGenerator(GetParam());
    std::ostringstream board;
    board << std::ifstream(FixturePath("every_kind.board")).rdbuf();
    Open(board.str(), [](LevelData& level) { level.availableBallAmount = 50; });

    EXPECT_GT(Play("bot random")["shots"].AsInt(), 0);
    ExpectNothingLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(Seeds, CrowdedBoardTest, testing::Range(1, 25));

} // namespace
