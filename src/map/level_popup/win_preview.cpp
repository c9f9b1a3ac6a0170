/*
 * Goes through the active events and keeps those that count for the given level and mode. The hot
 * streak is handed back as it stands. Each other event is credited with the points of a win, and
 * if that earns its current milestone, the rewards are summed by name.
 */
#include "map/level_popup/win_preview.h"

#include "board/model/ball_type.h"
#include "core/const.h"
#include "core/saturating.h"
#include "core/utils.h"
#include "events/event_remote_configures.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMostStars = 3;

// None for an event that the level does nothing for.
std::optional<int> PointsForWin(std::string_view eventName, LevelTargetData target) {
    // These events score by the level's target: 12 of QuestFlumo give RM_EVENT_NAME_SAVE_BABY 12
    // points and the other two no value at all.
    static constexpr std::pair<std::string_view, BallType> kCollectors[] = {
        {Const::RM_EVENT_NAME_SAVE_BABY, BallType::QuestFlumo},
        {Const::RM_EVENT_NAME_SAVE_SQUIRRELS, BallType::QuestSquirrel},
        {Const::RM_EVENT_NAME_COLLECT_CHESTNUTS, BallType::QuestCollectBall},
    };
    for (const auto& [name, collected] : kCollectors)
        if (name == eventName)
            return static_cast<BallType>(target.targetType) == collected ? std::optional(target.targetAmount)
                                                                         : std::nullopt;
    return eventName == Const::RM_EVENT_NAME_COLLECT_STARS ? kMostStars : 1;
}

bool CountsInMode(std::string_view eventName, LevelMode mode) {
    // Outside the normal mode, only the event named after the mode counts.
    if (mode != LevelMode::NORMAL)
        return eventName == Zorvik::Utils::GetLevelModeName(mode);
    return eventName != Const::RM_EVENT_NAME_PIGGY_BANK && !Zorvik::Utils::IsSpecialQuestEvent(eventName);
}

void AddUp(std::vector<EventRewardData>& sums, const EventRewardData& reward) {
    if (const auto sum = std::ranges::find(sums, reward.name, &EventRewardData::name); sum != sums.end())
        sum->amount = Saturating::Add(sum->amount, reward.amount);
    else
        sums.push_back(reward);
}

} // namespace

WinPreview WinPreview::Of(const EventRemoteConfigures& events, int level, LevelMode mode, LevelTargetData target) {
    WinPreview preview;
    for (const EventInstance& instance : events.activeEvents) {
        // The level must lie above levelStart: with 20, level 21 is the first to count.
        const EventRemoteData* event = events.GetEventByAttribute(instance);
        if (!event || instance->levelStart >= level || !CountsInMode(event->name, mode))
            continue;
        // Taken out before PointsForWin, which would give it one point like an ordinary event.
        if (event->name == Const::RM_EVENT_NAME_HOT_STREAK) {
            preview.streak = instance;
            continue;
        }
        const std::optional<int> points = PointsForWin(event->name, target);
        // Asks about the current milestone only: 8 points and a win worth 3 are tested as 11, and
        // a surplus does not bring in the next milestone. CanGetReward goes first because
        // GetCondition's result is dereferenced right after.
        if (points && event->CanGetReward(instance->progress, Saturating::Add(instance->progressPoint, *points)))
            for (const EventRewardData& reward : event->GetCondition(instance->progress)->rewards)
                AddUp(preview.rewards, reward);
    }
    return preview;
}
