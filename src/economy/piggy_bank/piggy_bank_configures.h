#pragma once

#include "economy/triggers/action_trigger.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The coins that the first, second or third star of a level puts into the bank.
struct PiggyBank_Reward {
    int starCollectTotal = 0;
    int coinRewardAmount = 0;
};

/// One configured piggy bank. Its triggers identify it.
struct PiggyBank_Data {
    int refId = 0;
    std::string productId;
    int trialBankCapacity = 0;
    int feeBankCapacity = 0; ///< The capacity that every rule goes by.
    std::vector<PiggyBank_Reward> rewards;
    std::vector<ActionTrigger> actionTriggers;

    bool Compare(const PiggyBank_Data& data) const { return actionTriggers == data.actionTriggers; }

    /// The coins for the star of that ordinal alone.
    int GetCoinByCollectedStars(int starTotal) const;
};

/// The rules of the piggy bank: which bank is active, how stars fill it and what breaking it pays. The coins inside
/// are the points of the running "piggy_bank" event.
class PiggyBankConfigures {
public:
    std::optional<PiggyBank_Data> currentData;
    std::vector<PiggyBank_Data> configures;

    void ParseData(std::string_view jsonData);

    /// Restores the saved bank, or else chooses one by fresh statistics.
    void Configure();

    /// Makes the first bank whose triggers hold the active one. When none holds, nothing changes.
    void HandleConditions();

    /// Whether the event runs and a bank is active. Otherwise the bank is empty, and stays so.
    bool IsOpen() const;
    int Content() const;
    bool IsFull() const;

    /// Puts in the coins for the stars of a won level, as far as they fit, and saves.
    void Fill(int collectedStarAmount);

    /// Pays the content out to the player, chooses the next bank and returns the coins paid.
    int Break();

private:
    std::optional<PiggyBank_Data> ParseActivatedPiggyBank() const;
    void SaveActivatedPiggyBank() const;
};
