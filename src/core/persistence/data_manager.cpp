/*
 * Keeps the values of one run in a State object and the level progress in the preferences, with
 * one key per level and one for the highest level. A result is a single text, so stars and score
 * change in one write and are split and parsed again at each read.
 */
#include "core/persistence/data_manager.h"

#include "core/logger.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/text_parsing.h"
#include "economy/rewards/rewarded_item.h"
#include "economy/rewards/rewards.h"
#include "engine/core/run_state.h"
#include "engine/json/json.h"

using Engine::Json;

namespace {

/// Stored as "3|12500".
struct LevelResult {
    int stars = 0;
    int score = 0;
};

std::string ResultKey(int level) {
    return fmt::format("{}{}", PlayerPrefConsts::SAVE_LEVEL_, level);
}

// Fewer than two fields give 0 for both numbers. Otherwise each is parsed on its own, so a score
// that does not parse still leaves the stars.
LevelResult ReadResult(int level) {
    const std::vector<std::string> fields = TextParsing::Split(PlayerPrefUtils::GetString(ResultKey(level)), '|');
    if (fields.size() < 2)
        return {};
    return {TextParsing::ParseCounter(fields[0]).value_or(0), TextParsing::ParseCounter(fields[1]).value_or(0)};
}

} // namespace

DataManager::State& DataManager::Run() {
    return Engine::RunState<State>();
}

bool DataManager::IsNativeScreenType(ScreenType screenType) {
    // Relies on the order in which ScreenType declares its values: those from RATING_NATIVE
    // through WATCH_VIDEO count as native.
    return screenType >= ScreenType::RATING_NATIVE && screenType <= ScreenType::WATCH_VIDEO;
}

int DataManager::SelectedLevel() {
    // Below 0 means not read yet, so setting kNoLevel makes the next call read the stored level
    // again, or 1 when none is stored.
    if (Run().selectedLevel < 0)
        Run().selectedLevel = PlayerPrefUtils::GetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 1);
    return Run().selectedLevel;
}

void DataManager::ConfigureLevelTargetDatas() {
    Run().levelTargetDatas = LoadLevelTargets("Data/levels_info");
}

const LevelTargetData* DataManager::GetTargetDataByLevel(int level) {
    const std::vector<LevelTargetData>& targets = LevelTargetDatas();
    // With 50 entries, levels 1 to 50 are found and 0 or 51 gives null. The pointer leads into the
    // run's list and must not be kept across ConfigureLevelTargetDatas, which replaces it.
    return level >= 1 && level <= std::ssize(targets) ? &targets[static_cast<std::size_t>(level - 1)] : nullptr;
}

std::vector<LevelTargetData> DataManager::LoadLevelTargets(std::string_view resourcePath) {
    std::vector<LevelTargetData> targets;
    try {
        for (const Json& entry : Json::Load(fmt::format("{}.json", resourcePath))["levels"].Items())
            targets.push_back({entry["targetType"].AsInt(), entry["targetAmount"].AsInt()});
    } catch (const Engine::JsonError& error) {
        Logger::e(error.what());
    }
    return targets;
}

int DataManager::GetHighestLevel() {
    // At the limit of an int there would be no next one.
    constexpr int kBeyondEveryLevel = 99999;
    return std::min(PlayerPrefUtils::GetCounter(PlayerPrefConsts::SAVE_HIGHEST_LEVEL), kBeyondEveryLevel);
}

void DataManager::SetHighestPlayedLevel(int lv) {
    if (lv <= GetHighestLevel())
        return;
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_HIGHEST_LEVEL, lv);
    PlayerPrefUtils::Save();
}

bool DataManager::HasResultForLevel(int levelIndex) {
    const std::vector<std::string> fields = TextParsing::Split(PlayerPrefUtils::GetString(ResultKey(levelIndex)), '|');
    // Only the stars have to parse. A result of 0 stars counts too, which GetStarsByLevel alone
    // could not tell from none.
    return fields.size() >= 2 && TextParsing::ParseCounter(fields[0]);
}

int DataManager::GetHighestScoreByLevel(int levelIndex) {
    return ReadResult(levelIndex).score;
}
int DataManager::GetStarsByLevel(int levelIndex) {
    return ReadResult(levelIndex).stars;
}

void DataManager::SaveLevelData(int lv, int starCount, int score) {
    // Without this check a first result with score 0 would be dropped, since an absent one also
    // reads as 0. With "3|12500" stored, an equal score changes nothing, while 13000 with 2 stars
    // writes "2|13000".
    const bool hasResult = !PlayerPrefUtils::GetString(ResultKey(lv)).empty();
    if (hasResult && GetHighestScoreByLevel(lv) >= score)
        return;
    PlayerPrefUtils::SetString(ResultKey(lv), fmt::format("{}|{}", starCount, score));
    PlayerPrefUtils::Save();
}

void DataManager::SaveHighestScoreByLevel(int levelIndex, int value) {
    PlayerPrefUtils::SetInt(fmt::format("{}{}", PlayerPrefConsts::SAVE_HIGHEST_SCORE, levelIndex), value);
}

void DataManager::SaveRewardedItemData(const std::vector<RewardedItem>& rewardedItems) {
    for (const RewardedItem& item : rewardedItems) {
        Rewards::Grant(item.Id(), item.Amount());
        // Inside an open SaveBatch this only marks the batch, and the items are then saved
        // together at its end.
        PlayerPrefUtils::Save();
    }
}
