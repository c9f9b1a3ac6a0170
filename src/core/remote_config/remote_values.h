#pragma once

#include "engine/json/json.h"
#include "events/event_reward_data.h"

#include <string>
#include <string_view>
#include <vector>

/// The ways of writing a value that all remote texts share.
namespace RemoteValues {

/// Some entries stand for many copies of themselves, so a short text could fill the memory. One budget serves one text.
class CopyBudget {
public:
    /// Call before copying. Throws Engine::JsonError once the copies add up to far more than any real text makes.
    void Spend(std::size_t copies, std::size_t bytesEach);

private:
    std::size_t m_bytesLeft = 16 << 20;
};

/// The entries of the array under a text's root key.
std::vector<Engine::Json> Entries(std::string_view text, std::string_view rootKey);

/// Only 1 is true.
inline bool Flag(const Engine::Json& value) {
    return value.AsInt() == 1;
}

/// A list written as one text. Quotes, asterisks and blanks are trimmed from its ends, but not from its pieces.
std::vector<std::string> Names(const Engine::Json& value, char separator = ',');
std::vector<int> Integers(const Engine::Json& value);

/// An array of {"type": id, "number": amount}, as any record of an id and an amount.
template <class Reward = EventRewardData>
std::vector<Reward> RewardList(const Engine::Json& entries, std::string_view idKey = "type") {
    std::vector<Reward> rewards;
    for (const Engine::Json& entry : entries.Items())
        rewards.push_back({entry[idKey].AsString(), entry["number"].AsInt()});
    return rewards;
}

} // namespace RemoteValues
