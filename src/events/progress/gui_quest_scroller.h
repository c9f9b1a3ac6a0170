// The strip of event rows in the win and lose popups: it fills one row after the other, scrolling from each to the
// next.
#pragma once

#include "events/progress/quest_item_progress.h"

#include <vector>

class GUIQuestScroller : public BaseBehaviour {
public:
    enum class State { NORMAL, ANIMATING };

    // A window of the size of one GUIQuestWinItem.
    static GUIQuestScroller& Build(Node& parent);

    // Builds the rows anew, and drops the listeners.
    void Configure(std::vector<EventInstance> datas);
    void Animate();
    State AnimateState() const { return m_state; }

    using OnAnimateCompleted = Signal<>;

    Ref<Node> container;
    std::function<IQuestItemProgress&(Node& parent)> buildRow;
    OnAnimateCompleted onAnimateCompleted;

private:
    Routine DoAnimate();

    std::vector<Ref<IQuestItemProgress>> m_questItems;
    std::vector<EventInstance> m_questDatas;
    State m_state = State::NORMAL;
    Tween m_scroll;
};
