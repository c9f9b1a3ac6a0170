// Tells the analytics what the player has taken.
#pragma once

#include "events/event_reward_data.h"

#include <string>
#include <vector>

namespace PurchaseReport {

// The event "iap", with one parameter for each of the contents.
void Log(const std::string& type, const std::string& productId, const std::string& screen,
         const std::vector<EventRewardData>& contents);

// The ids, or the amounts, joined with commas.
std::string JoinIds(const std::vector<EventRewardData>& rewards);
std::string JoinAmounts(const std::vector<EventRewardData>& rewards);

} // namespace PurchaseReport
