// The special balls and shields: when each is introduced, and where on a board it makes sense.
#pragma once

#include "board/model/ball_type.h"
#include "levels/design/patterns.h"

#include <span>

namespace Levels {

struct Feature {
    // Where it goes.
    enum class Site {
        // One ball with balls all round it.
        Buried,
        // One ball that is open from below.
        Rim,
        // Three in a row that are open from below.
        Ledge,
        // The three or two balls below a target.
        Cradle,
        // The ring round a target.
        Collar,
        // One ball beside a target.
        Guard,
        // A small colour group, whole.
        Group,
    };
    // What it does to the plain ball there.
    enum class Form { Replaces, KeepsColor, Shields, Lock, Smoke, Cloud };

    // As a text board spells it; one is chosen for each place.
    std::vector<std::string> spellings;
    int firstLevel;
    std::vector<BallType> types;
    std::vector<ShieldType> shields;
    Form form;
    // One is chosen for the level.
    std::vector<Site> sites;
    // At most so many places, each with its mirror image.
    int places;
    bool isHelpful = false;
};

std::span<const Feature> AllFeatures();

// Spreads the feature over the board's height, starting at the bottom. False when the board has no place for it.
bool AddFeature(Sketch& sketch, const Feature& feature, const Spots& targets, Chance& chance);

} // namespace Levels
