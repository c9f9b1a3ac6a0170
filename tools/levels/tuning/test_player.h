// Has the bot play levels in the real game, one after the other, as fast as the game can run.
#pragma once

#include "levels/catalogue.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"

class LevelData;

namespace Levels {

class TestPlayer {
public:
    TestPlayer();

    // The level that the game loads for the slot when the player is of that type.
    Playtest::BotResult PlayShipped(const Slot& slot, int userType, int seed,
                                    Playtest::BotSkill skill = Playtest::BotSkill::Careful);
    // Another level in the slot's place, with its own moves. From then on that number has no shipped level.
    Playtest::BotResult Play(const Slot& slot, LevelData& level, int seed,
                             Playtest::BotSkill skill = Playtest::BotSkill::Careful);

    std::vector<std::string> TakeErrorLines() { return m_driver.TakeErrorLines(); }

private:
    Playtest::Driver m_driver;
};

} // namespace Levels
