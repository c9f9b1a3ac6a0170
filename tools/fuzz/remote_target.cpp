// The remote texts, by remote key: parsed, set up as at the start of a run, and every amount in them paid.
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/json/json.h"
#include "fuzz/configured_run.h"
#include "fuzz/fuzz_target.h"

#include <fmt/format.h>

#include <algorithm>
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
// that the rules go by.
struct Amounts {
    std::vector<std::pair<std::string, int>> grants;
    std::vector<int> prices;
    std::vector<int> counts;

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
            amounts.prices.push_back(pack.price);
        }
    }
    for (const IAPShopConfigures_ItemData& item : records.shop.configures) {
        amounts.Give(item.rewardItems);
        amounts.Give(item.bonusItems);
        amounts.prices.push_back(item.price);
    }
    for (const CoinRMConfig& coins : records.moreCoins.configures)
        amounts.grants.emplace_back(RewardId::COIN, coins.coinAmount);
    for (const Product_InApp& product : records.products)
        amounts.prices.push_back(product.money);
    for (const EventRemoteData& event : records.events.configures) {
        amounts.prices.push_back(event.payToSkipWaitingNextProgressPrize);
        for (const EventConditionData& milestone : event.conditions) {
            amounts.Give(milestone.rewards);
            amounts.prices.push_back(milestone.payToSkipProgressPrize);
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
        amounts.prices.push_back(offer.coinPrice);
        amounts.counts.push_back(offer.remainBubbles);
        amounts.grants.emplace_back("moves", offer.extraBubbles);
    }
    for (const OOMConfigureByMode& mode : records.outOfMove.configures) {
        for (const OOMConfig& levels : mode.configures) {
            for (const OOMTurnConfig& turn : levels.turns) {
                amounts.prices.push_back(turn.coinPrice);
                amounts.grants.emplace_back("moves", std::min(turn.bubbleAmountByCoin, turn.bubbleAmountByVideo));
            }
        }
    }
    for (const LevelSegmentation& level : records.userSegmentation.levels)
        for (const SegmentGroup& group : level.groups)
            amounts.grants.emplace_back("moves", group.ballAmount);
    for (const BuyBoosterData& booster : records.buyBoosters.configures) {
        for (const BuyBoosterPrice& price : booster.prices) {
            amounts.prices.push_back(price.price);
            amounts.grants.emplace_back(booster.boosterType, price.amount);
        }
    }
    return amounts;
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
        try {
            (records.*text->parser)(input.text);
        } catch (const Engine::JsonError&) {
            return false;
        }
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
