// What the player owns and has achieved, read from the running game.
#pragma once

#include <map>
#include <string>

namespace Soak {

// Coins, boosters, purchases, the highest level, the bank's content and the milestones paid, by name.
using Belongings = std::map<std::string, int>;

Belongings CountBelongings();
std::string Describe(const Belongings& belongings);

} // namespace Soak
