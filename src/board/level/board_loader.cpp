/*
 * Picks the source of the selected level, reads it, and lays the player's segment and streak
 * settings over it. LoadLevel drives the steps in order: find the segment, read the level,
 * override its ball count, apply streak rewards, then report the start and mark the load as done.
 * Init has to come first, because streak rewards may write to the manager. A failed read leaves
 * levelData null and skips the overrides, but the reporting still runs.
 */
#include "board/level/board_loader.h"

#include "analytics/analytics_helper.h"
#include "board/level/level_json_parser.h"
#include "board/model/balls_configure.h"
#include "board/settings/booster_configures.h"
#include "board/turn/board_manager.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/user_seg_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "events/event_remote_configures.h"

#include <map>

namespace Zorvik::Board {

namespace {

constexpr int kScreenNameDigits = 5;
// More than any level has moves.
constexpr int kMostPreloadedOfAKind = 1000;

struct Substitutes : std::map<int, std::string> {};

// Null when no segmentation covers the level or it has no group for this user type; LoadLevel then
// keeps the level's own ball count.
const SegmentGroup* FindSegmentGroup(int level) {
    const auto* segmentation = RemoteConfigManager::Instance().UserSegmentation().GetSegmentationByLevel(level);
    return segmentation ? segmentation->GetSegmentGroupById(DataManager::UserType()) : nullptr;
}

std::shared_ptr<LevelData> ReadLevel(int level, int variant) {
    const Substitutes& substitutes = Engine::RunState<Substitutes>();
    if (substitutes.contains(level))
        return LevelJsonParser::ParseLevel(substitutes.at(level), BallsConfigure::Shipped(), false);

    const std::string path = Utils::GetResourceLevelPath(level, variant, DataManager::SelectedLevelMode(),
                                                         DataManager::SelectedLevelFilePrefix());
    const auto levelData = LevelJsonParser::LoadLevelFromResources(path, BallsConfigure::Shipped());
    // A variant above 0 that yields no level is retried once with kNoVariant. That constant must
    // stay at 0 or below, or the recursion would not end.
    return levelData || variant <= 0 ? levelData : ReadLevel(level, SegmentGroup::kNoVariant);
}

bool IsNormalMode() {
    return DataManager::SelectedLevelMode() == LevelMode::NORMAL;
}

} // namespace

void BoardLoader::SubstituteLevel(int level, std::string json) {
    // A second text for the same level replaces the first.
    Engine::RunState<Substitutes>()[level] = std::move(json);
}

void BoardLoader::LoadLevel() {
    const int level = DataManager::SelectedLevel();
    const SegmentGroup* segment = FindSegmentGroup(level);
    const int variant = segment ? segment->levelFileExtension : SegmentGroup::kNoVariant;
    Engine::Log::Debug("Level ID: {}", level);
    Engine::Log::Debug("Level File Extension: {}", variant);
    Engine::Log::Debug("Level File Path: ");

    levelData = ReadLevel(level, variant);
    if (levelData && segment)
        levelData->availableBallAmount = segment->ballAmount;
    if (levelData && IsNormalMode())
        ApplyStreakRewards(level);

    ReportStart(level);
    DataManager::SetLastPlayedLevel(level);
    DataManager::SetCurrentScreenName(fmt::format("ingame_{}", level));
    // Set even when levelData is null, so callers must test the pointer too.
    m_isDataLoaded = true;
}

void BoardLoader::ApplyStreakRewards(int level) {
    const EventInstance streak = RemoteConfigManager::Instance().EventConfigures().GetStreakEventByLevel(level);
    if (!streak || streak->progress < 1)
        return;

    std::vector<BallType>& preloaded = levelData->preloadBoosterBallType;
    // Streak rewards replace the level's own preloaded boosters; they do not add to them.
    preloaded.clear();
    for (const EventRewardData& reward : streak->rewards) {
        const BoosterField* booster = BoosterConfigures::Shipped().GetBoosterById(reward.name);
        if (!booster)
            continue;
        // These two become flags on the manager instead of preloaded balls, and their amount is
        // ignored.
        if (booster->type == BallType::BoosterLongAim)
            m_manager->rewardedExtendAim = true;
        else if (booster->type == BallType::BoosterSwap3Balls)
            m_manager->rewardedSwap3 = true;
        else
            preloaded.insert(preloaded.end(), std::clamp(reward.amount, 0, kMostPreloadedOfAKind), booster->type);
    }
}

void BoardLoader::ReportStart(int level) {
    Zorvik::Analytics::AnalyticsHelper::SetCurrentScreen("level_" +
                                                         Utils::FormatNumberInString(level, kScreenNameDigits));
    if (!IsNormalMode())
        return;
    for (const EventInstance& event : RemoteConfigManager::Instance().EventConfigures().activeEvents)
        if (event->eventName != Const::RM_EVENT_NAME_UNLOCK_LEVEL && event->levelStart <= level)
            Zorvik::Analytics::AnalyticsHelper::StartEvent(event->eventName);
}

} // namespace Zorvik::Board
