/*
 * Adds the commands that open a level, shoot in it and let the bot play it, and describes the
 * board for the answer of `state`. A level is opened by writing the selection into DataManager and
 * loading the gameplay scene; a level file first takes the place of a numbered level and then goes
 * the same way. The swap basket and the bag of extra moves are offered as tap targets while a shot
 * could be taken.
 */
#include "board/cannon/cannon_ammo.h"
#include "board/grid/board_logic.h"
#include "board/level/board_loader.h"
#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "board/turn/board_manager.h"
#include "board/view/base_ball_view.h"
#include "core/persistence/data_manager.h"
#include "core/scene_names.h"
#include "core/tag_manager.h"
#include "core/utils.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_map.h"
#include "playtest/bot/bot.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/level_controls.h"
#include "ui/global/global_ui_manager.h"

#include <fstream>
#include <sstream>

namespace Playtest {

using Engine::Json;

namespace {

// The number that a level file is opened under when the script gives none.
constexpr int kUsualFixtureLevel = 20;

bool HasLoadingEnded() {
    const std::string& scene = Engine::Scenes::ActiveName();
    if (scene.empty() || scene == SceneNames::kSplash || Engine::Scenes::IsLoadPending())
        return false;
    // The home scene alone is not enough: its screen must have become the current one too. Other
    // scenes count as soon as no load is pending.
    return scene != SceneNames::kHome || DataManager::CurrentScreenName() == "home";
}

void OpenLevel(Driver& driver, int level, LevelMode mode, std::string filePrefix) {
    // A load that is still under way has to end first, or this one would be asked for in the
    // middle of it.
    driver.RunUntil(HasLoadingEnded, "the end of loading");
    DataManager::SetSelectedLevel(level);
    DataManager::SetSelectedLevelMode(mode);
    DataManager::SetSelectedLevelFilePrefix(std::move(filePrefix));
    GlobalUIManager::Instance().ShowTargetScreen();
    Engine::Scenes::Load(SceneNames::kGamePlay);
    // A single frame, so the level may not be ready for a shot on return; the `aiming` condition
    // tells when it is.
    driver.Step();
}

LevelMode ReadMode(Arguments& arguments) {
    if (arguments.IsEmpty())
        return LevelMode::NORMAL;
    const std::string name = arguments.Word();
    const LevelMode mode = Zorvik::Utils::GetLevelModeByName(name);
    // The mode alone does not show whether its name was known, so it is turned back into a name
    // and compared.
    if (Zorvik::Utils::GetLevelModeName(mode) != name)
        throw std::invalid_argument("unknown mode \"" + name + '"');
    return mode;
}

std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file is refused
    // just like a missing one.
    if (!(text << std::ifstream(path).rdbuf()))
        throw std::runtime_error("cannot read " + path);
    return text.str();
}

std::string ReadLevel(const std::string& path) {
    if (!path.ends_with(".board"))
        return ReadFile(path);
    // A text board goes through the level model into JSON, so callers get the same format from
    // either kind of file.
    return LevelJsonParser::ToJSON(*TextBoard::ToLevel(ReadFile(path), BallsConfigure::Shipped()));
}

Json Describe(Json json, const BaseBallView& ball) {
    return json.Set("kind", static_cast<int>(ball.Type()))
        .Set("subtype", ball.Subtype())
        .Set("shield", static_cast<int>(ball.Shield()));
}

Json Describe(const Zorvik::Board::BoardManager& board) {
    const Zorvik::Cannon::CannonAmmo& ammo = *board.Ammo();
    Json queue = Json::Array();
    for (int slot = 0; slot < ammo.SlotCount(); ++slot)
        if (const Ref<BaseBallView> ball = ammo.BallInSlot(slot); ball && ball->GetNode().IsActive())
            queue.Add(Describe(Json::Object(), *ball));

    const BoardLogic& logic = *board.Logic();
    Json cells = Json::Array();
    // Cells are numbered row by row from 0: with 11 columns, cell 25 is row 2, column 3. Empty
    // cells are left out.
    for (int cell = 0; cell < logic.CellCount(); ++cell)
        if (const Ref<BaseBallView> ball = logic.BallAt(cell))
            cells.Add(
                Describe(Json::Object().Set("row", cell / logic.Cols()).Set("column", cell % logic.Cols()), *ball));

    return Json::Object()
        .Set("moves", ammo.BallAmount())
        .Set("score", static_cast<int>(logic.ScoreHandler().CurrentScore()))
        .Set("collected", logic.GoalHandler().CollectedAmount())
        .Set("target", logic.GoalHandler().TotalAmount())
        .Set("queue", queue)
        .Set("cells", cells);
}

// The basket and the bag are colliders in the world, which the cannon's input listens to.
void AddWorldTargets(std::vector<TapTarget>& targets) {
    if (!IsAiming())
        return;
    // A target whose node or collider is absent is skipped, and the other is still tried.
    for (const auto& [name, tag] :
         {std::pair{"swap", TagManager::RELOAD_BALL}, {"more_moves", TagManager::BUY_10_MOVE}}) {
        const Ref<Node> node = Node::FindByTag(tag);
        const Ref<Engine::Collider> area = node ? node->Get<Engine::Collider>() : nullptr;
        if (!area)
            continue;
        const Vec2 middle = node->ToWorld(area->Offset());
        const Vec2 onScreen = Camera::Main()->WorldToScreen(middle);
        // The middle has to be in view, this collider has to be the one found there, and no
        // interface node may lie over it; otherwise a tap there would go elsewhere.
        if (Camera::MainView().Contains(middle) && Engine::Physics::OverlapPoint(middle) == area &&
            !Engine::HitMap().NodeAt(onScreen))
            targets.push_back({name, "", onScreen});
    }
}

} // namespace

void AddLevelCommands(Driver& driver) {
    // Hands back the function itself and not its result, so the test is made afresh each time the
    // condition is polled.
    driver.AddCondition("aiming", [](Driver&, Arguments&) { return IsAiming; });
    driver.AddTapSource(AddWorldTargets);
    driver.AddStateSource([](Json& state) {
        if (const Ref<Zorvik::Board::BoardManager> board = RunningBoard())
            state.Set("board", Describe(*board));
    });

    driver.AddCommand("level", [](Driver& d, Arguments& arguments, Json&) {
        const int level = arguments.Integer();
        const LevelMode mode = ReadMode(arguments);
        // Words are read by position, so a file prefix can only be given after a mode.
        OpenLevel(d, level, mode, arguments.IsEmpty() ? "" : arguments.Word());
    });
    driver.AddCommand("level-file", [](Driver& d, Arguments& arguments, Json&) {
        std::string json = ReadLevel(arguments.Word());
        const int level = arguments.IsEmpty() ? kUsualFixtureLevel : arguments.Integer();
        // The replacement has to be in place before OpenLevel loads the scene. `level-file
        // a.board` plays as level 20, `level-file a.board 7` as level 7.
        Zorvik::Board::BoardLoader::SubstituteLevel(level, std::move(json));
        OpenLevel(d, level, LevelMode::NORMAL, "");
    });
    driver.AddCommand("shoot", [](Driver& d, Arguments& arguments, Json&) {
        // Shoot works out its aim from the running board without a check of its own, so this must
        // come first.
        if (!RunningBoard())
            throw std::runtime_error("no level is running");
        Shoot(d, static_cast<float>(arguments.Number()));
    });
    driver.AddCommand("bot", [](Driver& d, Arguments& arguments, Json& answer) {
        // No word means the careful bot; a word that is not "random" is an error.
        const bool isRandom = !arguments.IsEmpty();
        if (isRandom && arguments.Word() != "random")
            throw std::invalid_argument("it is \"bot\" or \"bot random\"");
        const BotResult result = RunBot(d, isRandom ? BotSkill::Random : BotSkill::Careful);
        answer.Set("won", result.won).Set("shots", result.shots).Set("score", result.score);
    });
}

} // namespace Playtest
