// The progress bar of a quest event, with a window of up to four milestones around the current one.
#pragma once

#include "events/progress/quest_item_progress.h"

class GUICustomMarkProgress;
class GUIMarkSpawner;

class GUIEventProgressController : public IQuestItemProgress {
public:
    enum class State { ANIMATING, IDLE };

    static constexpr Vec2 kSize{496, 176};

    static GUIEventProgressController& Build(Node& parent, Vec2 at = {});

    // Always fills from zero, whatever the action.
    void Configure(const EventInstance& eventAtt,
                   QuestItemProgressAction action = QuestItemProgressAction::ANIMATE_FROM_START) override;
    void ConfigureStartPoint(int startPoint) override { m_startPoint = startPoint; }
    void Animate() override { UpdateProgress(m_currentPoint); }
    bool IsAnimating() const override { return m_state == State::ANIMATING; }
    void UpdateProgress(int currentProgressPoint);
    void HideMessageText();

    Ref<GUICustomMarkProgress> progressBar;
    Ref<GUIMarkSpawner> markSpawner;
    Ref<Text> progressBarText, messageText;
    Ref<Node> loadingEffect;

private:
    void HandleProgressPassMark(int markIndex);
    void HandleProgressAnimateCompleted(int nextMark);

    State m_state = State::IDLE;
    int m_currentPoint = 0;
    int m_startPoint = 0;
};
