/*
 * Decides which piggy bank is active, how stars fill it and what breaking it pays. ParseData has
 * to run before Configure, because the saved choice is looked up among the parsed banks; if it is
 * not found there, HandleConditions picks one by its triggers. Fill and Break do nothing unless
 * IsOpen holds, and both save the events after changing the points. The choice of bank is saved
 * separately, as a preference text.
 */
#include "economy/piggy_bank/piggy_bank_configures.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/remote_config/remote_values.h"
#include "core/saturating.h"
#include "economy/rewards/rewards.h"
#include "economy/triggers/action_trigger_manager.h"
#include "events/event_remote_configures.h"

using ArrayExtensions::FindBy;
using Engine::Json;

namespace {

EventRemoteConfigures& Events() {
    return RemoteConfigManager::Instance().EventConfigures();
}

} // namespace

int PiggyBank_Data::GetCoinByCollectedStars(int starTotal) const {
    const PiggyBank_Reward* reward = FindBy(rewards, &PiggyBank_Reward::starCollectTotal, starTotal);
    return reward ? reward->coinRewardAmount : 0;
}

void PiggyBankConfigures::ParseData(std::string_view jsonData) {
    constexpr char kKey[] = "piggy_bank";
    for (const Json& entry : RemoteValues::Entries(jsonData, kKey)) {
        PiggyBank_Data bank{.productId = entry["product_id"].AsString(),
                            .actionTriggers = ActionTriggers::ListFromRemote(entry["action_trigger"])};
        // Refused capacities drop the whole bank, whereas a refused reward further down costs only
        // that one reward.
        const bool hasCapacity = RemoteValues::KeepUnlessRefused(kKey, entry, [&] {
            for (const Json& config : entry["config"].Items()) {
                const std::string type = config["type"].AsString();
                if (type == "trial")
                    bank.trialBankCapacity = RemoteValues::Price(config, "capacity_coin");
                else if (type == "fee")
                    bank.feeBankCapacity = RemoteValues::Price(config, "capacity_coin");
            }
        });
        if (!hasCapacity)
            continue;
        for (const Json& reward : entry["reward"].Items()) {
            RemoteValues::KeepUnlessRefused(kKey, reward, [&] {
                bank.rewards.push_back({RemoteValues::Price(reward, "star"), RemoteValues::Grant(reward, "coin")});
            });
        }
        // Keeps the configured order, which matters because HandleConditions takes the first bank
        // that matches. The list is not cleared beforehand, so another call adds to it.
        configures.push_back(std::move(bank));
    }
}

void PiggyBankConfigures::Configure() {
    currentData = ParseActivatedPiggyBank();
    if (currentData)
        return;
    HandleConditions();
}

void PiggyBankConfigures::HandleConditions() {
    // After a break too, the bank is chosen by the purchase just made and the bank just emptied.
    ActionTriggerManager& statistics = ActionTriggerManager::Instance();
    statistics.UpdateGameProperties();
    for (const PiggyBank_Data& bank : configures) {
        if (statistics.CheckIfScriptMeetConditions(bank.actionTriggers)) {
            currentData = bank;
            SaveActivatedPiggyBank();
            return;
        }
    }
}

bool PiggyBankConfigures::IsOpen() const {
    return currentData && Events().GetPiggyBankEvent();
}

int PiggyBankConfigures::Content() const {
    return IsOpen() ? Events().GetPiggyBankEvent()->progressPoint : 0;
}

bool PiggyBankConfigures::IsFull() const {
    return IsOpen() && Content() >= currentData->feeBankCapacity;
}

void PiggyBankConfigures::Fill(int collectedStarAmount) {
    if (!IsOpen() || collectedStarAmount <= 0)
        return;
    int content = Content();
    // Each lookup gives the coins of one star alone, so they have to be summed. If the stars are
    // worth 10, 20 and 30, a win with two stars adds 10 + 20 = 30.
    for (int star = 1; star <= collectedStarAmount; ++star)
        content = Saturating::Add(content, currentData->GetCoinByCollectedStars(star));
    // Coins over the capacity are dropped: 880 plus 30 with a capacity of 900 is stored as 900.
    // Content that was already above the capacity is cut down to it as well.
    Events().GetPiggyBankEvent()->progressPoint = std::max(0, std::min(content, currentData->feeBankCapacity));
    Events().SaveActivedEvents();
}

int PiggyBankConfigures::Break() {
    if (!IsOpen())
        return 0;
    // One save both pays and empties, so that closing the game in between can neither lose nor double the coins.
    const int coins = std::exchange(Events().GetPiggyBankEvent()->progressPoint, 0);
    Rewards::Grant(RewardId::COIN, coins);
    Events().SaveActivedEvents();
    // Runs after the payout is saved. If no bank's triggers hold, the old bank stays active and
    // fills again from 0.
    HandleConditions();
    return coins;
}

// The try block spans the whole body, so a saved text that fails to parse with a runtime error is
// logged and counts as no saved bank. Configure then chooses a new one.
std::optional<PiggyBank_Data> PiggyBankConfigures::ParseActivatedPiggyBank() const try {
    const std::string text = PlayerPrefUtils::GetString(PlayerPrefConsts::SAVE_ACTIVATING_PIGGY_BANK);
    if (text.empty())
        return std::nullopt;
    const std::vector<ActionTrigger> triggers = ActionTriggers::FromSaved(Json::Parse(text)["id"]);
    // Only the triggers are taken from the save; everything else comes from the present
    // configuration. A changed product or capacity therefore reaches a bank chosen earlier, while
    // changed triggers make it unknown.
    const PiggyBank_Data* bank = FindBy(configures, &PiggyBank_Data::actionTriggers, triggers);
    return bank ? std::optional(*bank) : std::nullopt;
} catch (const std::runtime_error& error) {
    Logger::e("Parse Actived Piggy Bank Error: {}", error.what());
    return std::nullopt;
}

// Needs currentData to be set, as HandleConditions does just before calling.
void PiggyBankConfigures::SaveActivatedPiggyBank() const {
    const Json saved =
        Json::Object().Set("refId", currentData->refId).Set("id", ActionTriggers::ToSaved(currentData->actionTriggers));
    PlayerPrefUtils::SetString(PlayerPrefConsts::SAVE_ACTIVATING_PIGGY_BANK, saved.Dump());
    PlayerPrefUtils::Save();
}
