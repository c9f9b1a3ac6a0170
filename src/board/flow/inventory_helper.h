// Adds coins or boosters to the player's saved counters.
#pragma once

#include <string_view>

namespace Zorvik::InventoryHelper {

// `type` is a reward id. An unknown one is logged and changes nothing.
void AddItems(std::string_view type, int amount);

} // namespace Zorvik::InventoryHelper
