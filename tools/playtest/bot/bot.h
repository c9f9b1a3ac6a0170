// Plays the running level by pointer alone, with no boosters from the bar and no continues.
#pragma once

namespace Playtest {

class Driver;

enum class BotSkill { Careful, Random };

struct BotResult {
    bool won = false;
    int shots = 0;
    // As it is stored: without the balls left over.
    int score = 0;
};

// Gets past the objective, tutorials and interstitials, and stops when any other popup opens.
BotResult RunBot(Driver& driver, BotSkill skill);

} // namespace Playtest
