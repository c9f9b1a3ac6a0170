// The bar that shows, in the level and lose popups, up to five levels of an event's series and how many are won.
#pragma once

#include "events/progress/quest_item_progress.h"

class GUICustomMarkProgress;
class GUIDungeon_MarkSpawner;

class GUIDungeon_ProgressController : public IQuestItemProgress {
public:
    enum class AnimationState { ANIMATING, IDLE };

    static constexpr Vec2 kSize{472, 150};
    static constexpr int kMarkCount = 5;

    static GUIDungeon_ProgressController& Build(Node& parent, Vec2 at = {});

    void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) override;
    void ConfigureStartPoint(int startPoint) override { m_startPoint = startPoint; }
    // Fills, or drains, to the instance's own point.
    void Animate() override { UpdateProgress(m_currentPoint); }
    bool IsAnimating() const override { return m_state == AnimationState::ANIMATING; }
    void UpdateProgress(int currentProgressPoint);

    Ref<GUICustomMarkProgress> progressBar;
    Ref<GUIDungeon_MarkSpawner> markSpawner;

private:
    int StartPointFor(QuestItemProgressAction action) const;
    void HandleProgressAnimateCompleted(int nextMark);

    AnimationState m_state = AnimationState::IDLE;
    int m_currentPoint = 0;
    int m_startPoint = 0;
};
