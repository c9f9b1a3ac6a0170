// One row of the quest scroller: an event's icon and goal, a bar that fills, and a tick when the goal is reached.
#pragma once

#include "events/progress/quest_item_progress.h"

class GUICheckbox;

class GUIQuestWinItem : public IQuestItemProgress {
public:
    enum class State { NORMAL, ANIMATING };

    static constexpr Vec2 kSize{472, 148};

    static GUIQuestWinItem& Build(Node& parent);

    // Always fills from zero, whatever the action.
    void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) override;
    void ConfigureStartPoint(int startPoint) override { m_startPoint = startPoint; }
    void Animate() override;
    bool IsAnimating() const override { return m_state == State::ANIMATING; }
    State AnimateState() const { return m_state; }

    Ref<Image> progressBar, questImage;
    Ref<Text> questNameText, progressMessage, progressText;
    Ref<GUICheckbox> checkbox;
    Ref<Node> loadingEffect;

private:
    Routine DoFill(float target);

    float m_currentProgress = 0;
    bool m_shouldBeShowTick = false;
    State m_state = State::NORMAL;
    int m_startPoint = 0;
};
