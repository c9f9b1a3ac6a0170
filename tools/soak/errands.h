// Short plays in which the player pays or is paid once.
#pragma once

#include "playtest/driver.h"

#include <span>

namespace Soak {

struct Errand {
    static constexpr char kPreparedAt[] = "2027-01-04T10:00:00";

    // Makes the profile, with nothing left to collect.
    void Prepare(Playtest::Driver& driver) const;
    void Perform(Playtest::Driver& driver) const;
    // Takes whatever the game offers for nothing.
    void Settle(Playtest::Driver& driver) const;

    const char* name;
    int highestLevel;
    // Where it begins; null for the map.
    const char* popup;
    // In the driver's words; null to win the next level.
    const char* script;
    const char* now = "2027-01-04T12:00:00";
    // Changes the prepared profile further.
    void (*arrange)() = nullptr;
    // When a new game takes what is left; null for `now`.
    const char* settledAt = nullptr;
};

std::span<const Errand> Errands();

} // namespace Soak
