// Every level that the game ships, and what is asked of each.
#pragma once

#include "core/level_mode.h"
#include "levels/design/composer.h"
#include "levels/design/features.h"

namespace Levels {

constexpr int kMapLevels = 700;
// Up to here the bot must win nearly always.
constexpr int kLastOpeningLevel = 20;
// After this, shooting at random must hardly ever win.
constexpr int kLastLenientLevel = 30;
// The four long event series share one target list, so they agree on each level's target.
constexpr char kSeriesOfTargetList[] = "treasure_cove";

struct Slot {
    // The level file's name, without its extension.
    std::string name;
    int number = 0;
    LevelMode mode = LevelMode::NORMAL;
    std::string series;
    // The user type that gets this gentler variant of a map level; 0 for the level itself.
    int variant = 0;
    // The map level that a player has reached by then: nothing introduced later may appear.
    int progress = 0;
    // The share of its plays that the bot should win.
    float winRate = 1;

    // The rest is for the generator; a hand-made level brings its own.
    Layout layout = Layout::Picture;
    int turn = 0;
    BallType target = BallType::QuestFlumo;
    // 0 leaves it to the generator.
    int targetAmount = 0;
    std::vector<const Feature*> features;

    bool IsOnMap() const { return mode == LevelMode::NORMAL && variant == 0; }
};

// The map's levels in order, then the variants and the events' levels.
const std::vector<Slot>& Catalogue();

// Where the slot's level is played: a variant takes its map level's place.
std::string PlaceOf(const Slot& slot);

// The map level at which a kind or a shield first appears.
int FirstLevelOf(BallType type);
int FirstLevelOf(ShieldType shield);

} // namespace Levels
