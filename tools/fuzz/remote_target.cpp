// The remote texts, by remote key: parsed, set up as at the start of a run, and every amount in them paid.
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "core/remote_config/remote_values.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "fuzz/configured_run.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/remote_amounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Fuzz {

namespace {

using Engine::Json;

// The first item of every list and the start of every long text: the same shape, many times quicker to read.
Json Abridge(const Json& json) {
    constexpr std::size_t kLongestText = 24;
    if (json.IsString())
        return json.AsString().substr(0, kLongestText);
    if (json.IsArray() && json.Count() > 0)
        return Json::Array().Add(Abridge(json[0]));
    Json abridged = json;
    for (const auto& [key, value] : json.Members())
        abridged.Set(key, Abridge(value));
    return abridged;
}

// Every amount of the records: what the player would be given, the prices of what they would buy, and the counts
// that the rules go by. Those that must not read 0 unless the text says so are counted by the field they came from.
struct Amounts {
    std::vector<std::pair<std::string, int>> grants;
    std::vector<int> prices;
    std::vector<int> counts;
    std::map<std::string, int, std::less<>> zeros;

    void Charge(std::string_view field, int price) {
        prices.push_back(price);
        Note(field, price);
    }
    void Note(std::string_view field, int amount) {
        if (amount == 0)
            ++zeros[std::string(field)];
    }

    template <class Rewards>
    void Give(const Rewards& rewards) {
        for (const auto& reward : rewards) {
            if constexpr (requires { reward.name; })
                grants.emplace_back(reward.name, reward.amount);
            else
                grants.emplace_back(reward.type, reward.amount);
        }
    }
};

Amounts ListAmounts(const RemoteRecords& records) {
    Amounts amounts;
    for (const auto* days : {&records.dailyGift.listDailyGiftDayData, &records.dailyGift.listBonusData})
        for (const DailyGiftDay& day : *days)
            for (const RewardedItem& item : day.RewardedItems())
                amounts.grants.emplace_back(item.Id(), item.Amount());
    for (const auto& [type, packs] : records.packs.configures) {
        for (const IAPPack_Data& pack : packs) {
            amounts.Give(pack.rewards);
            amounts.Give(pack.bonus);
            amounts.Charge("money", pack.price);
        }
    }
    for (const IAPShopConfigures_ItemData& item : records.shop.configures) {
        amounts.Give(item.rewardItems);
        amounts.Give(item.bonusItems);
        amounts.Charge("money", item.price);
    }
    for (const CoinRMConfig& coins : records.moreCoins.configures)
        amounts.grants.emplace_back(RewardId::COIN, coins.coinAmount);
    for (const Product_InApp& product : records.products)
        amounts.Charge("money", product.money);
    for (const EventRemoteData& event : records.events.configures) {
        amounts.Charge("skip_waiting_next_quest_coin", event.payToSkipWaitingNextProgressPrize);
        for (const EventConditionData& milestone : event.conditions) {
            amounts.Give(milestone.rewards);
            amounts.Charge("skip_quest_coin", milestone.payToSkipProgressPrize);
        }
    }
    amounts.Give(records.updateVersion.rewards);
    for (const PiggyBank_Data& bank : records.piggyBank.configures) {
        amounts.counts.insert(amounts.counts.end(), {bank.trialBankCapacity, bank.feeBankCapacity});
        for (const PiggyBank_Reward& reward : bank.rewards)
            amounts.grants.emplace_back(RewardId::COIN, reward.coinRewardAmount);
    }
    for (const MoneyTree_Data& tree : records.moneyTree.configures) {
        amounts.Give(tree.trailModeRewards);
        amounts.Give(tree.payModeRewards);
        amounts.counts.insert(amounts.counts.end(), {tree.trialModeDayCount, tree.payModeDayCount});
    }
    for (const MoreMovesConfig& offer : records.moreMoves.configures) {
        amounts.Charge("coins", offer.coinPrice);
        amounts.counts.push_back(offer.remainBubbles);
        amounts.Note("remain_bubbles", offer.remainBubbles);
        amounts.grants.emplace_back("moves", offer.extraBubbles);
    }
    for (const OOMConfigureByMode& mode : records.outOfMove.configures) {
        for (const OOMConfig& levels : mode.configures) {
            for (const OOMTurnConfig& turn : levels.turns) {
                amounts.Charge("money", turn.coinPrice);
                amounts.grants.emplace_back("moves", std::min(turn.bubbleAmountByCoin, turn.bubbleAmountByVideo));
            }
        }
    }
    for (const LevelSegmentation& level : records.userSegmentation.levels)
        for (const SegmentGroup& group : level.groups) {
            amounts.grants.emplace_back("moves", group.ballAmount);
            amounts.Note("ball_in_game", group.ballAmount);
        }
    for (const BuyBoosterData& booster : records.buyBoosters.configures) {
        for (const BuyBoosterPrice& price : booster.prices) {
            amounts.Charge("coins", price.price);
            amounts.grants.emplace_back(booster.boosterType, price.amount);
        }
    }
    return amounts;
}

// The reader must have refused, with a line naming the text, every amount that is negative or not a number that an int
// holds, and it must have read no amount as 0 that the text gives as more.
void CheckAmounts(std::string_view textKey, std::string_view text, const RemoteRecords& records,
                  const Engine::Log::Capture& errors) {
    const TextAmounts expected = FindAmounts(textKey, Json::Parse(text));
    const auto lines = std::ranges::count_if(
        errors.Lines(), [&](const std::string& line) { return line.find(textKey) != std::string::npos; });
    if (lines < expected.refusedEntries)
        throw std::logic_error(fmt::format("{} entries hold an amount to refuse, and {} lines name {}",
                                           expected.refusedEntries, lines, textKey));
    for (const auto& [field, zeros] : ListAmounts(records).zeros) {
        const auto allowed = expected.zerosAllowed.find(field);
        const int most = allowed == expected.zerosAllowed.end() ? 0 : allowed->second;
        if (zeros > most)
            throw std::logic_error(
                fmt::format("{} of \"{}\" read as 0, and the text holds {} missing or 0", zeros, field, most));
    }
}

// The reader must have refused every negative amount. What it let through is paid, from a balance that the prices
// may well run out, and no counter of the player's may end below 0.
void Pay(const RemoteRecords& records) {
    const Amounts amounts = ListAmounts(records);
    for (const auto& [id, amount] : amounts.grants)
        if (amount < 0)
            throw std::logic_error(fmt::format("the text was let through with a reward of {} {}", amount, id));
    const auto isNegative = [](int amount) { return amount < 0; };
    if (std::ranges::any_of(amounts.prices, isNegative) || std::ranges::any_of(amounts.counts, isNegative))
        throw std::logic_error("the text was let through with a negative price or count");

    constexpr int kBalance = 1000;
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_GOLD, kBalance);
    for (const int price : amounts.prices)
        Rewards::SpendCoins(price);
    for (const auto& [id, amount] : amounts.grants)
        Rewards::Grant(id, amount);
    for (const char* id : {RewardId::RAINBOW, RewardId::FIRECRACKER, RewardId::FIRE, RewardId::EXTEND_AIM,
                           RewardId::LIGHTNING, RewardId::SWAP_3}) {
        if (PlayerPrefUtils::GetInt(Rewards::BoosterCounterKey(id)) < 0)
            throw std::logic_error(fmt::format("the counter of {} went below 0", id));
    }
    if (Rewards::Coins() < 0)
        throw std::logic_error("the balance went below 0");
}

void SetUp(RemoteRecords& records) {
    if (!records.events.configures.empty()) {
        records.events.ConfigureAndSortAvailableEvents();
        records.events.ConfigureActiveEvents();
        records.events.FindUpComingEvents();
    }
    if (!records.scripts.empty()) {
        IAPScriptsManager::Instance().ConfigureAndSortScripts(records.scripts);
        IAPScriptsManager::Instance().HandleScriptsByType(records.scripts.front().name);
    }
    if (!records.piggyBank.configures.empty()) {
        records.piggyBank.Configure();
        records.piggyBank.Fill(3);
        records.piggyBank.Break();
    }
    if (!records.moneyTree.configures.empty()) {
        records.moneyTree.Configure();
        records.moneyTree.CollectMoney();
    }
}

class RemoteTarget : public Target {
public:
    std::vector<Input> Seeds() const override {
        std::vector<Input> seeds;
        for (const RemoteText& text : RemoteText::All()) {
            if (!text.parser)
                continue;
            const Json shipped = Json::Parse(text.DefaultText());
            seeds.push_back({text.remoteKey, Abridge(shipped).Dump()});
            // Entries differ in their fields, so each is a seed.
            for (const auto& [root, entries] : shipped.Members())
                for (int i = 1; entries.IsArray() && i < entries.Count(); ++i)
                    seeds.push_back(
                        {text.remoteKey, Json::Object().Set(root, Json::Array().Add(Abridge(entries[i]))).Dump()});
        }
        return seeds;
    }

    bool Read(const Input& input) override {
        const auto text = std::ranges::find(RemoteText::All(), input.key, &RemoteText::remoteKey);
        if (text == RemoteText::All().end() || !text->parser)
            return false;
        RemoteRecords records;
        const Engine::Log::Capture errors;
        try {
            (records.*text->parser)(input.text);
        } catch (const RemoteValues::RefusedAmount& error) {
            throw std::logic_error(fmt::format("a refused amount threw the whole text away: {}", error.what()));
        } catch (const Engine::JsonError&) {
            return false;
        }
        CheckAmounts(text->remoteKey, input.text, records, errors);
        m_run.ResetSave();
        SetUp(records);
        Pay(records);
        return true;
    }

private:
    ConfiguredRun m_run;
};

} // namespace

std::unique_ptr<Target> MakeRemoteTarget() {
    return std::make_unique<RemoteTarget>();
}

} // namespace Fuzz
