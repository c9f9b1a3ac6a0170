// Plays the running level by pointer alone, with no boosters from the bar and no continues.
#pragma once

namespace Playtest {

class Driver;

enum class BotSkill { Careful, Random };
// At the verdict nothing has been booked yet, so the next play finds the save as this one did.
enum class BotStop { AtPopup, AtVerdict };

struct BotResult {
    bool won = false;
    int shots = 0;
    // As it is stored: without the balls left over.
    int score = 0;
    // The fewest moves with which the level would have allowed the same shots and swaps.
    int movesNeeded = 0;
};

// Gets past the objective, tutorials and interstitials, and stops when any other popup opens.
BotResult RunBot(Driver& driver, BotSkill skill, BotStop stop = BotStop::AtPopup);

} // namespace Playtest
