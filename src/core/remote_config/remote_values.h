#pragma once

#include "engine/json/json.h"
#include "events/event_reward_data.h"

#include <functional>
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

/// An amount that the game cannot give, charge or count up to.
class RefusedAmount : public Engine::JsonError {
public:
    using Engine::JsonError::JsonError;
};

// Every amount below is missing (or null), or else present: a number, or a text that reads as one, such as "12". A
// present one that is not a number (another kind, a word, NaN) or that lies beyond the range of a double ("1e400") is
// refused as a negative one is: it never reads as 0. So is any amount of an entry that is present but not an object.

/// What the player is given: a whole number from 0, and the most an int holds for any more than that, written as a
/// number or as a text. Missing, it is 0. Throws RefusedAmount for a negative one and for one that is not a number.
int Grant(const Engine::Json& entry, std::string_view key);

/// What the player pays, or a count that a rule goes by: from 0 to the most an int holds. Missing, it is 0. Throws
/// RefusedAmount for any other, and for one above 0 that would be cut off to 0.
int Price(const Engine::Json& entry, std::string_view key);

/// Counts that a rule goes by, written as one text, such as "3,6,10", or as one number. Missing or "", there are none.
/// Throws RefusedAmount unless each piece is a whole number from 0 to the most an int holds.
std::vector<int> Counts(const Engine::Json& entry, std::string_view key);

/// Runs `read`, which reads one entry of the text of that key. When it refuses an amount, the entry is left out, which
/// is logged with the key, and the rest of the text still holds. False then.
bool KeepUnlessRefused(std::string_view textKey, const Engine::Json& entry, const std::function<void()>& read);

/// An array of {"type": id, "number": amount}, as any record of an id and an amount. A reward with a refused amount is
/// left out.
template <class Reward = EventRewardData>
std::vector<Reward> RewardList(const Engine::Json& entries, std::string_view textKey, std::string_view idKey = "type") {
    std::vector<Reward> rewards;
    for (const Engine::Json& entry : entries.Items())
        KeepUnlessRefused(textKey, entry, [&] {
            rewards.push_back({entry[idKey].AsString(), Grant(entry, "number")});
        });
    return rewards;
}

} // namespace RemoteValues
