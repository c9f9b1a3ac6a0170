/*
 * Turns the cached JSON texts into records, with one loader for each text. Loaders append to their
 * lists, so they expect a fresh RemoteRecords, as LoadConfigures provides. An amount that is
 * refused throws, and KeepUnlessRefused around it drops just the entry, turn or item it encloses.
 * Other exceptions leave the loader and are logged by the task that ran it.
 */
#include "core/remote_config/remote_records.h"

#include "core/logger.h"
#include "core/remote_config/remote_values.h"
#include "core/text_parsing.h"
#include "core/utils.h"
#include "economy/offers/iap_scripts_manager.h"

#include <algorithm>

using Engine::Json;
using namespace RemoteValues;

namespace {

constexpr char kDailyGiftKey[] = "daily_gift";
constexpr char kEventsKey[] = "event_config";

// The save keeps a place for each. More wins than the map has levels mean "never" all the same.
constexpr int kMostIdentifyingWins = 1000;

LevelMode Mode(const Json& entry) {
    return Zorvik::Utils::GetLevelModeByName(entry["mode"].AsString());
}

std::vector<std::string> BoosterTypes(const Json& entry) {
    return Names(entry["type"], '_');
}

OOMTurnConfig ReadOutOfMoveTurn(const Json& turn) {
    // Of another kind, it would be a continue for nothing.
    if (!turn.IsObject())
        throw RefusedAmount(fmt::format("the turn {} is not an object", turn.RawText()));
    // Both ways to pay are read before the turn exists, so a refused amount in either one drops
    // the whole turn.
    return {.canShowVideo = Flag(turn["video"]["status"]),
            .bubbleAmountByVideo = Grant(turn["video"], "extra_bubbles"),
            .bubbleAmountByCoin = Grant(turn["coin"], "extra_bubbles"),
            .coinPrice = Price(turn["coin"], "money")};
}

/// "level_12_2" names variant 2.
int ReadLevelVariant(const Json& fileName) {
    // The variant is the third piece: "level_12_2" splits into "level", "12" and "2". "level_12"
    // has two pieces and gives kNoVariant, as does a third piece that is not a number.
    const std::vector<std::string> parts = Names(fileName, '_');
    return (parts.size() >= 3 ? TextParsing::ParseInt(parts[2]) : std::nullopt).value_or(SegmentGroup::kNoVariant);
}

/// Read once for all the days of the entry, so that a refused gift is logged once.
std::vector<std::string> ReadGiftItems(const Json& entry) {
    std::vector<std::string> items;
    for (const Json& item : entry["items"].Items())
        KeepUnlessRefused(kDailyGiftKey, item, [&] {
            // Each gift is stored as text, its type and number joined by "|", for example
            // "coin|50". A refused number drops this gift and keeps the others of the day.
            items.push_back(fmt::format("{}|{}", item["type"].AsString(), Grant(item, "number")));
        });
    return items;
}

DailyGiftDay ReadGiftDay(const Json& entry, int dayNumber, std::vector<std::string> items) {
    return {.dayNumber = dayNumber, .doubleReward = entry["double_reward"].AsInt(), .items = std::move(items)};
}

/// An entry stands for one day, or for each of a list of days.
std::vector<int> ReadGiftDayNumbers(const Json& day) {
    // A single day goes through AsInt. A list such as "1, 2,x" gives 1, 2 and 0, because spaces
    // are trimmed and an unreadable piece becomes 0.
    const std::vector<std::string> parts = TextParsing::Split(day.AsString(), ',');
    if (parts.size() == 1)
        return {day.AsInt()};
    std::vector<int> numbers;
    for (const std::string& part : parts)
        numbers.push_back(TextParsing::ParseInt(TextParsing::Trim(part)).value_or(0));
    return numbers;
}

/// An event's name becomes part of keys and stored records, and its prefix part of a file path.
bool IsPlainName(std::string_view name) {
    // An empty text passes, so an event may come without a prefix. A slash, a dot or a space
    // fails.
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

EventRemoteData ReadEvent(const Json& entry, CopyBudget& budget) {
    EventRemoteData event{.name = entry["name"].AsString(),
                          .state = entry["state"].AsInt(),
                          .triggerLevels = Integers(entry["level_start"]),
                          .duration = entry["duration"].AsDouble(),
                          .waitingTimeForNextProgress = entry["time_to_next_quest"].AsDouble(),
                          .payToSkipWaitingNextProgressPrize = Price(entry, "skip_waiting_next_quest_coin"),
                          .priority = entry["priority"].AsInt(),
                          .levelFileNamePrefix = entry["data_prefix"].AsString(),
                          .unlockProductId = entry["unlock_product_id"].AsString()};
    for (const Json& condition : entry["condition"].Items()) {
        // The points at which the milestone is reached, each a milestone of its own.
        const std::vector<int> times = Counts(condition, "time");
        // A condition with the times 5 and 10 becomes two milestones with the same rewards. The
        // budget is charged for these copies before they are made, by their number and the length
        // of the condition's text.
        budget.Spend(times.size(), condition.RawText().size());
        const EventConditionData milestone{.action = condition["action"].AsString(),
                                           .canDoubleReward = Flag(condition["double_reward"]),
                                           .payToSkipProgressPrize = Price(condition, "skip_quest_coin"),
                                           .rewards = RewardList(condition["reward"], kEventsKey, "name")};
        for (const int time : times)
            event.conditions.emplace_back(milestone).time = time;
    }
    // Puts the milestones in rising order of time, whatever the order of the conditions; equal
    // times keep the order of the text.
    std::ranges::stable_sort(event.conditions, {}, &EventConditionData::time);
    return event;
}

} // namespace

void RemoteRecords::LoadAdsConfigures(std::string_view text) {
    for (const Json& entry : Entries(text, "ad_config")) {
        // Entries that are switched off are left out here, so readers of the list need not test
        // the state.
        if (!Flag(entry["state"]))
            continue;
        ads.configures.push_back({.type = entry["type"].AsString(),
                                  .ignoreLevels = Integers(entry["ignore_level"]),
                                  .screens = Names(entry["screen"]),
                                  .networkPriority = Names(entry["priority"]),
                                  .loopLimit = entry["loop"].AsInt()});
    }
}

void RemoteRecords::LoadProductIdsConfig(std::string_view text) {
    Logger::d("Products: {}", text);
    for (const Json& entry : Entries(text, "product_id")) {
        KeepUnlessRefused("product_id", entry, [&] {
            // The amounts are read before push_back runs, so a refused price leaves no half-filled
            // product behind. The other loaders rely on the same order.
            products.push_back({entry["id"].AsString(), entry["product_type"].AsString(), Price(entry, "money")});
        });
    }
}

void RemoteRecords::LoadRewardedVideoConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "rewarded_videos")) {
        RewardedVideoByMode byMode{.mode = Mode(entry)};
        for (const Json& screen : entry["data"].Items()) {
            RewardedVideoByScreen byScreen{.screenName = screen["screen"].AsString()};
            for (const Json& item : screen["items"].Items())
                byScreen.configures.push_back({BoosterTypes(item), Integers(item["level"])});
            // Moved in after its items are complete; byScreen must not be used after this.
            byMode.configures.push_back(std::move(byScreen));
        }
        rewardedVideos.configures.push_back(std::move(byMode));
    }
}

void RemoteRecords::LoadUnlockBoosterConfig(std::string_view text) {
    // The values follow the field order of UnlockBoosterData. The level and the bonus amount are
    // both ints, so swapping them would still compile.
    for (const Json& entry : Entries(text, "unlock_booster"))
        unlockBoosters.configures.push_back(
            {entry["booster"].AsString(), entry["level"].AsInt(), entry["active_number"].AsInt()});
}

void RemoteRecords::LoadMoreCoinsConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "buy_coins")) {
        KeepUnlessRefused("buy_coins", entry, [&] {
            moreCoins.configures.push_back({entry["product_id"].AsString(), Grant(entry, "number")});
        });
    }
}

void RemoteRecords::LoadMoreMovesConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "add_bubbles_from_lavar")) {
        // Offers are found by their position. If the second of three is refused, the third moves
        // up and is shown at the second purchase.
        KeepUnlessRefused("add_bubbles_from_lavar", entry, [&] {
            moreMoves.configures.push_back({.coinPrice = Price(entry, "coins"),
                                            .remainBubbles = Price(entry, "remain_bubbles"),
                                            .extraBubbles = Grant(entry, "extra_bubbles")});
        });
    }
}

void RemoteRecords::LoadOutOfMoveConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "out_of_move")) {
        OOMConfigureByMode byMode{.mode = Mode(entry)};
        for (const Json& config : entry["config"].Items()) {
            // The order of these rows matters, because the last one of a mode also serves the
            // levels that no row lists.
            OOMConfig byLevels{.levels = Integers(config["levels"])};
            for (const Json& turn : config["times"].Items())
                KeepUnlessRefused("out_of_move", turn, [&] { byLevels.turns.push_back(ReadOutOfMoveTurn(turn)); });
            // Kept even if all its turns were refused. Its levels then have no offer, instead of
            // falling through to the mode's last row.
            byMode.configures.push_back(std::move(byLevels));
        }
        outOfMove.configures.push_back(std::move(byMode));
    }
}

void RemoteRecords::LoadComboConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "combo_config")) {
        ComboRewardConfigures_Modes byMode{.levelMode = Mode(entry), .levelUnlockCombo = entry["unlock_level"].AsInt()};
        // Rows keep the order of the text, and a level listed in two rows of one entry gets the
        // boosters of the earlier one.
        for (const Json& rewards : entry["data"].Items())
            byMode.configures.push_back({Integers(rewards["level"]), BoosterTypes(rewards)});
        combo.configures.push_back(std::move(byMode));
    }
}

void RemoteRecords::LoadBuyBoosterConfig(std::string_view text) {
    for (const Json& entry : Entries(text, "buy_booster")) {
        BuyBoosterData booster{.boosterType = entry["type"].AsString()};
        for (const Json& item : entry["items"].Items()) {
            // A refused pack is left out alone; the booster stays with the remaining packs, or
            // with none.
            KeepUnlessRefused("buy_booster", item, [&] {
                booster.prices.push_back({.amount = Grant(item, "number"), .price = Price(item, "coins")});
            });
        }
        buyBoosters.configures.push_back(std::move(booster));
    }
}

// The handler at the end logs and throws again, so the task that runs this parser also sees the
// failure. Days added before it remain.
void RemoteRecords::LoadDailyGiftConfig(std::string_view text) try {
    const Json root = Json::Parse(text);
    dailyGift.textTitle = root["daily_gift"]["text"].AsString();
    dailyGift.textBonus = root["bonus"]["text"].AsString();
    // One budget for all the entries, so that many moderate lists of days add up just as a single
    // long one does.
    CopyBudget budget;
    for (const Json& entry : root["daily_gift"]["data"].Items()) {
        const std::vector<int> dayNumbers = ReadGiftDayNumbers(entry["day"]);
        // Charged before the items are read and copied. The days "1,2,3" count as three copies of
        // the entry's text.
        budget.Spend(dayNumbers.size(), entry.RawText().size());
        const std::vector<std::string> items = ReadGiftItems(entry);
        for (const int dayNumber : dayNumbers)
            dailyGift.listDailyGiftDayData.push_back(ReadGiftDay(entry, dayNumber, items));
    }
    // A bonus entry stands for a single day, so it makes no copies and needs no budget.
    for (const Json& entry : root["bonus"]["data"].Items())
        dailyGift.listBonusData.push_back(ReadGiftDay(entry, entry["day"].AsInt(), ReadGiftItems(entry)));
} catch (const std::exception& error) {
    Logger::e("LoadDailyGiftConfig Exception: {}", error.what());
    throw;
}

void RemoteRecords::LoadEventRemoteConfig(std::string_view text) try {
    Logger::d("Event Remote Configure: {}", text);
    CopyBudget budget;
    for (const Json& entry : Entries(text, kEventsKey)) {
        // Declared outside the lambda because KeepUnlessRefused reports nothing but whether the
        // reading succeeded. A refusal that escapes ReadEvent drops the whole event.
        EventRemoteData event;
        if (!KeepUnlessRefused(kEventsKey, entry, [&] { event = ReadEvent(entry, budget); }))
            continue;
        if (IsPlainName(event.name) && IsPlainName(event.levelFileNamePrefix))
            events.configures.push_back(std::move(event));
        else
            Logger::e("Skipped the event {}: its name or prefix {} is not plain", entry["name"].RawText(),
                      entry["data_prefix"].RawText());
    }
    // Comes last, so an exception above skips it. One kept event with a name is enough, and the
    // name has to be tested because an empty one counts as plain.
    events.isComplete = std::ranges::any_of(events.configures, [](const auto& event) { return !event.name.empty(); });
} catch (const std::exception& error) {
    Logger::e("Parse Event Remote error!!!");
    Logger::e(error.what());
    throw;
}

void RemoteRecords::LoadUserSegmentation(std::string_view text) {
    Logger::d("User Segement Configure: {}", text);
    constexpr char kKey[] = "user_segmentation";
    const Json root = Json::Parse(text)[kKey];
    // Left out, it is as if missing.
    KeepUnlessRefused(kKey, root["number_level_identification"], [&] {
        // A value of 5000 becomes 1000. A refused one leaves the field as it was, and below 1 no
        // win is used to identify the player.
        userSegmentation.numberLevelIdentification =
            std::min(Price(root, "number_level_identification"), kMostIdentifyingWins);
    });
    for (const Json& type : root["segment_config"].Items()) {
        KeepUnlessRefused(kKey, type, [&] {
            // The losses come before the wins here, in the order of the fields. Both are run
            // lengths, read with Price for its checks and not because they cost anything.
            userSegmentation.userTypes.push_back(
                {type["name"].AsInt(), Price(type, "number_lose"), Price(type, "number_win")});
        });
    }
    for (const Json& entry : root["level_config"].Items()) {
        LevelSegmentation level{.level = entry["level"].AsInt()};
        // A group left out leaves the level its own moves.
        for (const Json& group : entry["segmentation"].Items()) {
            // Refusing one group keeps the level and its other groups. UserTypeHandler does not
            // count a level for a player whose own type has no group there.
            KeepUnlessRefused(kKey, group, [&] {
                level.groups.push_back(
                    {group["id"].AsInt(), Price(group, "ball_in_game"), ReadLevelVariant(group["file_name"])});
            });
        }
        userSegmentation.levels.push_back(std::move(level));
    }
}

void RemoteRecords::LoadPolicyConfig(std::string_view text) {
    policy.policyLink = Json::Parse(text)["privacy_policy"]["url"].AsString();
}

void RemoteRecords::LoadIAPShopConfig(std::string_view text) {
    Logger::d("IAP Shop Configure:");
    Logger::d(text);
    constexpr char kKey[] = "iap_config";
    for (const Json& entry : Entries(text, kKey)) {
        // A refused price drops the whole shop item, as the entry is built in one expression.
        KeepUnlessRefused(kKey, entry, [&] {
            shop.configures.push_back({.title = entry["tittle"].AsString(),
                                       .banner = entry["banner"].AsString(),
                                       .productId = entry["product_id"].AsString(),
                                       .productType = entry["product_type"].AsString(),
                                       .price = Price(entry, "money"),
                                       .sortingOrder = entry["ordinal_number"].AsInt(),
                                       .rewardItems = RewardList<IAPShopConfigures_Reward>(entry["items"], kKey),
                                       .bonusItems = RewardList<IAPShopConfigures_Reward>(entry["bonus"], kKey)});
        });
    }
    // Sorted once here by the remote order number; items with equal numbers keep the order of the
    // text.
    std::ranges::stable_sort(shop.configures, {}, &IAPShopConfigures_ItemData::sortingOrder);
}

void RemoteRecords::LoadUpdateVersionConfig(std::string_view text) {
    Logger::d("Update Version Config: {}", text);
    const Json root = Json::Parse(text)["update"];
    // The new record is complete before it is assigned, so an exception while reading leaves the
    // old one untouched.
    updateVersion = {.messageBeforeUpdating = root["before_update_message"].AsString(),
                     .messageAfterUpdating = root["after_update_message"].AsString(),
                     .lastestVersion = root["lastest_version"].AsString(),
                     .rewards = RewardList(root["rewards"], "update")};
}

void RemoteRecords::LoadIAPScriptConfig(std::string_view text) {
    // This runs on a worker, so the scripts are merely kept here. HandleLoadedConfigures hands
    // them to the manager's instance later, on the main thread.
    scripts = IAPScriptsManager::ParseRemoteConfigureData(text);
}
void RemoteRecords::LoadIAPPacksConfig(std::string_view text) {
    // The packs parse their own text, as do the piggy bank and the money tree below. An exception
    // from them passes through to the task.
    packs.ParseRemoteData(text);
}
void RemoteRecords::LoadPiggyBankConfig(std::string_view text) {
    piggyBank.ParseData(text);
}
void RemoteRecords::LoadMoneyTreeConfig(std::string_view text) {
    moneyTree.ParseData(text);
}
