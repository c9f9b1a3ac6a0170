/*
 * Builds a row per event and plays the rows in turn from one routine, sliding the container left
 * between them. Configure has to come before Animate, which walks the rows that it built. The
 * state stays ANIMATING until the last row is done, and then the listeners are told.
 */
#include "events/progress/gui_quest_scroller.h"

#include "core/logger.h"
#include "events/progress/gui_quest_win_item.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kRowGap = 24;
constexpr float kPollSeconds = 0.1f;
constexpr float kPauseAfterRow = 1.5f;
constexpr float kScrollSeconds = 1;

} // namespace

GUIQuestScroller& GUIQuestScroller::Build(Node& parent) {
    Node& window = Kit::Group(parent, "Quest Scroller", {}, GUIQuestWinItem::kSize);
    window.Add<Engine::Clip>();
    auto& scroller = window.Add<GUIQuestScroller>();
    scroller.container = Kit::Row(window, {}, kRowGap).SetPivot(Anchor::kLeft).At(Anchor::kLeft, 0, 0);
    scroller.buildRow = GUIQuestWinItem::Build;
    return scroller;
}

void GUIQuestScroller::Configure(std::vector<EventInstance> datas) {
    // The old routine and slide work on the rows and container, so they stop before the rows are
    // destroyed below.
    StopAllRoutines();
    m_scroll.Kill();
    m_state = State::NORMAL;
    onAnimateCompleted.Clear();
    m_questDatas = std::move(datas);

    m_questItems.clear();
    container->DestroyChildren();
    container->At(0, 0);
    for (const EventInstance& eventAtt : m_questDatas) {
        IQuestItemProgress& row = buildRow(*container);
        row.Configure(eventAtt, QuestItemProgressAction::ANIMATE_FROM_START);
        m_questItems.emplace_back(row);
    }
}

void GUIQuestScroller::Animate() {
    m_state = State::ANIMATING;
    StartRoutine(DoAnimate());
}

Routine GUIQuestScroller::DoAnimate() {
    Logger::d("Quest Count: {}", m_questItems.size());
    for (std::size_t i = 0; i < m_questItems.size(); ++i) {
        Logger::d("Animate Quest: {}", i);
        m_questItems[i]->Animate();
        while (m_questItems[i]->IsAnimating())
            co_await Seconds{kPollSeconds};
        Logger::d("Done Quest: {}", i);
        // The last row has no neighbour to measure against, so the pause and the scroll are
        // skipped.
        if (i + 1 == m_questItems.size())
            break;

        co_await Seconds{kPauseAfterRow};
        // Measured between neighbours, so it takes in the gap: rows 472 wide and 24 apart give
        // 496.
        const float distance = std::abs(m_questItems[i + 1]->GetRectTransform().Position().x -
                                        m_questItems[i]->GetRectTransform().Position().x);
        m_scroll = Tween::MoveX(container, container->Position().x - distance, kScrollSeconds).SetEase(Ease::InOutBack);
        co_await Seconds{kScrollSeconds};
    }
    // Reset before the signal, so that a listener reads NORMAL. Without rows this is reached at
    // once.
    m_state = State::NORMAL;
    onAnimateCompleted();
    Logger::d("Animate Completed!");
}
