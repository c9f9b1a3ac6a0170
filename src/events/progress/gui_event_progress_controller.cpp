/*
 * Shows an event's points on a bar whose marks are a window onto its milestones. Configure lays
 * out the window with an empty fill and remembers the points; Animate or UpdateProgress then moves
 * the fill. Meanwhile the bar's signals are passed on to the mark spawner, and the completion
 * signal returns the state to idle. Completion also disconnects its own handler, so Configure has
 * to run again before another animation can report its end.
 */
#include "events/progress/gui_event_progress_controller.h"

#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/progress/gui_mark.h"
#include "events/progress/gui_mark_spawner.h"
#include "events/widgets/event_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_custom_mark_progress.h"

#include <fmt/format.h>

namespace {

constexpr int kWindowSize = 4;

// 0, and then the targets of the milestones in view. Each window begins with the last milestone of the one before.
std::vector<int> WindowPoints(const EventRemoteData& event, int progress) {
    constexpr int kStride = kWindowSize - 1;
    const int count = std::min(event.ConditionCount(), kWindowSize);
    // Windows advance by 3, and the last is held back so that it stays full. With 8 milestones,
    // progress 4 gives first = 3 and shows 3 to 6; progress 7 gives 6, which is cut to 4 and shows
    // 4 to 7. With four milestones or fewer, first is 0.
    const int first = std::min(progress / kStride * kStride, event.ConditionCount() - count);
    std::vector<int> points{0};
    for (int i = first; i < first + count; ++i)
        points.push_back(event.conditions[i].time);
    return points;
}

// Spaces the marks evenly, however uneven their targets are: 5 points give 0, 0.25, 0.5, 0.75 and
// 1. A count of 1 skips the loop and with it a division by zero.
std::vector<float> EvenFills(std::size_t count) {
    std::vector<float> fills{0};
    for (std::size_t i = 1; i < count; ++i)
        fills.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    return fills;
}

} // namespace

GUIEventProgressController& GUIEventProgressController::Build(Node& parent, Vec2 at) {
    Node& root = Kit::Inset(parent, at, kSize).GetNode().SetName("Event Progress");
    auto& controller = root.Add<GUIEventProgressController>();
    controller.messageText = Kit::Body(root, {}, {0, kSize.y / 2 + 18}, {kSize.x, 34}, 24);

    const Kit::BarParts bar = Kit::Bar(root, {-14, -22}, {420, 34}, Kit::Tone::Green);
    controller.progressBar = bar.node.Add<GUICustomMarkProgress>(bar.fill);
    controller.progressBarText = Kit::Label(root, {}, {0, -62}, 30, 300);
    controller.loadingEffect = EventLayout::AddFillSparkle(bar.fill);

    auto& spawner = root.Add<GUIMarkSpawner>();
    controller.markSpawner = spawner;
    spawner.markContainer = Kit::Group(bar.node, "Marks", {-4, 0}, {404, 60});
    // A window holds at most this many milestones, so the marks are built once, with one gift
    // picture loaded for each.
    for (int i = 0; i < kWindowSize; ++i) {
        GUIMark::Build(*spawner.markContainer).GetNode().SetAnchor(Anchor::kTopLeft);
        spawner.giftBoxList.push_back(Sprite::Load(fmt::format("events/gift_{}", i)));
    }
    return controller;
}

void GUIEventProgressController::Configure(const EventInstance& eventAtt, QuestItemProgressAction /*action*/) {
    // Reset before the lookup, so that a missing event still leaves the controller idle and
    // without its sparkle.
    m_state = State::IDLE;
    loadingEffect->SetActive(false);
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    if (!event)
        return;

    const int target = EventKind::CurrentTarget(*event, *eventAtt);
    m_currentPoint = eventAtt->progressPoint;
    progressBarText->SetText(fmt::format("{}/{}", m_currentPoint, target));

    const std::vector<int> points = WindowPoints(*event, eventAtt->progress);
    progressBar->Configure(points, EvenFills(points.size()), 0);
    progressBar->onPassMark.Connect(this, &GUIEventProgressController::HandleProgressPassMark);
    progressBar->onAnimateCompleted.Connect(this, &GUIEventProgressController::HandleProgressAnimateCompleted);
    markSpawner->Configure(points);

    // Only quest kinds have a sentence here; for the others the message text is left unchanged.
    if (const EventKind* kind = EventKind::Find(eventAtt->eventName); kind && kind->IsQuest())
        EventLayout::ShowSentence(*messageText, EventKind::Sentence(kind->rowTerm, target));
}

void GUIEventProgressController::UpdateProgress(int currentProgressPoint) {
    // Set before the bar starts, so that a bar which completes at once still ends up idle.
    m_state = State::ANIMATING;
    loadingEffect->SetActive(true);
    progressBar->UpdateProgress(currentProgressPoint);
}

void GUIEventProgressController::HideMessageText() {
    messageText->GetNode().SetActive(false);
}

void GUIEventProgressController::HandleProgressPassMark(int markIndex) {
    markSpawner->HandleProgressPassMark(markIndex);
}

void GUIEventProgressController::HandleProgressAnimateCompleted(int nextMark) {
    progressBar->onAnimateCompleted.Disconnect(this);
    markSpawner->HandleProgressAnimateCompleted(nextMark);
    // Comes last, so IsAnimating stays true while the spawner handles the end.
    m_state = State::IDLE;
}
