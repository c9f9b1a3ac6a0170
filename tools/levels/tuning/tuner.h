// Finds a draft that plays well, and fits its moves and star scores to the bot's plays.
#pragma once

#include "levels/tuning/test_player.h"
#include "levels/workshop.h"

namespace Levels {

class Tuner {
public:
    explicit Tuner(const Workshop& workshop) : m_workshop(workshop) {}

    // Tries the drafts from `firstDraft` on. Throws std::runtime_error when none will do.
    Tuning Tune(const Slot& slot, int firstDraft);
    // Plays the finished level again, on seeds that the tuning has not seen.
    Tuning Measure(const Slot& slot, Tuning tuning);

private:
    using Plays = std::vector<Playtest::BotResult>;

    std::optional<Tuning> TuneDraft(const Slot& slot, int draft);
    bool FindWinningSeed(const Slot& slot, LevelData& level, const std::vector<int>& seeds, Tuning& tuning);
    void PlayUpTo(int count, Plays& plays, const Slot& slot, LevelData& level);
    Tally Count(const Slot& slot, LevelData& level, int firstSeed, int count, Playtest::BotSkill skill);

    const Workshop& m_workshop;
    TestPlayer m_player;
};

} // namespace Levels
