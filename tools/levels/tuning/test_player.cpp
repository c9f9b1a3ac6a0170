/*
 * Runs single plays in one long-lived game through the driver. Play puts a level in the slot's
 * place and then goes through PlayShipped, which loads the level, seeds the chance and lets the
 * bot play to the verdict.
 */
#include "levels/tuning/test_player.h"

#include "board/level/board_loader.h"
#include "board/level/level_json_parser.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"

namespace Levels {
namespace {

constexpr float kFrameSeconds = 0.5f;
// The segmentation has no moves for it, and so leaves the level's alone.
constexpr int kUnsegmentedUser = 99;

} // namespace

TestPlayer::TestPlayer() {
    // The tutorial of the bag would give moves away.
    m_driver.RunScript("set save_has_shows_more_moves_before 1\nads empty\nlevel 1\nuntil button play");
    m_driver.SetFrameSeconds(kFrameSeconds);
    // Drops the lines from starting up, so that later ones stem from plays.
    m_driver.TakeErrorLines();
}

Playtest::BotResult TestPlayer::PlayShipped(const Slot& slot, int userType, int seed, Playtest::BotSkill skill) {
    try {
        // Set before the level is loaded, since the type decides what is loaded.
        DataManager::SetUserType(userType);
        m_driver.Run(
            fmt::format("level {} {} {}", slot.number, Zorvik::Utils::GetLevelModeName(slot.mode), slot.series));
        // Seeded after loading, so chance used up by loading does not shift the play. The driver
        // gets the inverted seed, which gives it a sequence of its own.
        Engine::Random::Generator() = Chance(seed);
        m_driver.Chance() = Chance(~seed);
        return RunBot(m_driver, skill, Playtest::BotStop::AtVerdict);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}, seed {}: {}", slot.name, seed, error.what()));
    }
}

Playtest::BotResult TestPlayer::Play(const Slot& slot, LevelData& level, int seed, Playtest::BotSkill skill) {
    // Converted anew for each play, so moves or stars that the caller has changed since the last
    // one take effect.
    Zorvik::Board::BoardLoader::SubstituteLevel(slot.number, LevelJsonParser::ToJSON(level));
    return PlayShipped(slot, kUnsegmentedUser, seed, skill);
}

} // namespace Levels
