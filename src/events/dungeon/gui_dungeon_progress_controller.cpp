/*
 * Turns an event's progress into the points, fills and marks of a bar, and tracks whether the bar
 * is moving. Configure puts the bar at its starting point; a later Animate takes it to the event's
 * point, and the bar's completion signal sets the state back to idle.
 */
#include "events/dungeon/gui_dungeon_progress_controller.h"

#include "core/array_extensions.h"
#include "events/dungeon/gui_dungeon_mark.h"
#include "events/live_events.h"
#include "ui/widgets/gui_custom_mark_progress.h"

void GUIDungeon_ProgressController::Configure(const EventInstance& eventAtt, QuestItemProgressAction action) {
    m_state = AnimationState::IDLE;
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    if (!event)
        return;
    m_currentPoint = eventAtt->progressPoint;

    // The first five levels, until the player is among the last five.
    const int levelCount = event->LastTarget();
    const int markCount = std::min(levelCount, kMarkCount);
    // With 12 levels, points up to 7 show levels 1 to 5, and from 8 on the bar shows 8 to 12. With
    // 3 levels, both branches give 1.
    const int firstLevel = m_currentPoint > levelCount - markCount ? levelCount - markCount + 1 : 1;
    std::vector<int> points{0};
    std::vector<float> fills{0};
    std::vector<GUIDungeon_MarkData> marks;
    for (int i = 0; i < markCount; ++i) {
        const int level = firstLevel + i;
        points.push_back(level);
        fills.push_back(static_cast<float>(i + 1) / static_cast<float>(markCount));
        marks.push_back({level, ArrayExtensions::Contains(event->progressPoints, level)});
    }

    markSpawner->Configure(marks);
    progressBar->Configure(std::move(points), std::move(fills), StartPointFor(action));
    progressBar->onAnimateCompleted.Connect(this, &GUIDungeon_ProgressController::HandleProgressAnimateCompleted);
}

int GUIDungeon_ProgressController::StartPointFor(QuestItemProgressAction action) const {
    switch (action) {
    case QuestItemProgressAction::DO_NOTHING:
        return m_currentPoint;
    // Configure reads this value, so ConfigureStartPoint has to be called before it.
    case QuestItemProgressAction::ANIMATE_FROM_LAST:
        return m_startPoint;
    default:
        return 0;
    }
}

void GUIDungeon_ProgressController::UpdateProgress(int currentProgressPoint) {
    // Set before the bar is told to move, so that a completion signalled during the call is not
    // overwritten.
    m_state = AnimationState::ANIMATING;
    progressBar->UpdateProgress(currentProgressPoint);
}

void GUIDungeon_ProgressController::HandleProgressAnimateCompleted(int /*nextMark*/) {
    m_state = AnimationState::IDLE;
}
