/*
 * Turns an event's points and target into a bar, a text and a tick. Configure works out the ratio
 * and empties the bar; Animate then fills it in a routine, stamps the tick if the goal is met, and
 * rests. Whoever plays rows in turn polls IsAnimating, which stays true through the rest.
 */
#include "events/progress/gui_quest_win_item.h"

#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/widgets/event_layout.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_checkbox.h"

#include <fmt/format.h>

namespace {

constexpr float kFillStep = 0.015f;
constexpr float kStepSeconds = 0.01f;
constexpr float kTickSeconds = 0.5f;
constexpr float kRestSeconds = 0.25f;

// Quest kinds state their goal. Daily quests depend on the points: 3 of 5 gives the intro, 5 of 5
// the praise.
std::string Description(const EventKind& kind, int points, int target) {
    if (kind.IsQuest())
        return EventKind::Sentence(kind.rowTerm, target);
    if (kind.eventName != Const::RM_EVENT_NAME_DAILY_QUESTS)
        return "You completed a level!";
    // The lose popup shows this row too.
    return points >= target ? "You completed daily quest!" : Platform::Translate("daily_quest_intro");
}

} // namespace

GUIQuestWinItem& GUIQuestWinItem::Build(Node& parent) {
    Node& row = Kit::Inset(parent, {}, kSize).GetNode().SetName("Quest");
    auto& item = row.Add<GUIQuestWinItem>();
    item.questImage = Kit::Icon(row, "ui/gift", {-172, -2}, 112);
    item.questNameText = Kit::AlignLeft(Kit::Label(row, {}, {-108, 44}, 30, 326));
    item.progressMessage = Kit::AlignLeft(Kit::Body(row, {}, {-108, 8}, {326, 34}, 22));

    const Kit::BarParts bar = Kit::Bar(row, {24, -38}, {268, 38});
    item.progressBar = bar.fill;
    item.progressText = bar.text;
    item.loadingEffect = EventLayout::AddFillSparkle(bar.fill);
    item.checkbox = GUICheckbox::Build(row, {194, -38}, 54);
    return item;
}

void GUIQuestWinItem::Configure(const EventInstance& eventAtt, QuestItemProgressAction /*action*/) {
    StopAllRoutines();
    m_state = State::NORMAL;
    loadingEffect->SetActive(false);

    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    const int target = event ? EventKind::CurrentTarget(*event, *eventAtt) : 0;
    const int points = eventAtt->progressPoint;
    m_shouldBeShowTick = points >= target;
    // The target is 0 when no remote data is found; the ratio is then 1, which avoids a division
    // by zero.
    m_currentProgress = target > 0 ? static_cast<float>(points) / static_cast<float>(target) : 1;
    progressText->SetText(fmt::format("{} / {}", points, target));
    progressBar->SetFillAmount(0);
    checkbox->Configure();

    const EventKind* kind = EventKind::Find(eventAtt->eventName);
    // The bar and its numbers are set by now; only the message, title and icon are left as they
    // were.
    if (!kind || kind->eventName == Const::RM_EVENT_NAME_HOT_STREAK)
        return;
    progressMessage->SetText(Description(*kind, points, target));
    questNameText->SetText(kind->title);
    questImage->SetSprite(kind->icon);
}

void GUIQuestWinItem::Animate() {
    m_state = State::ANIMATING;
    loadingEffect->SetActive(true);
    // Points may exceed the target: 12 of 10 gives 1.2, which is cut to a full bar.
    StartRoutine(DoFill(std::min(m_currentProgress, 1.0f)));
}

Routine GUIQuestWinItem::DoFill(float target) {
    for (float fill = 0; fill < target;) {
        fill += kFillStep;
        progressBar->SetFillAmount(fill);
        co_await Seconds{kStepSeconds};
    }
    // The steps overshoot: for a target of 0.5 the 34th step reaches 0.51, and this brings the
    // fill back to 0.5.
    progressBar->SetFillAmount(target);

    if (m_shouldBeShowTick) {
        checkbox->AnimateChecked();
        co_await Seconds{kTickSeconds};
    }
    co_await Seconds{kRestSeconds};
    m_state = State::NORMAL;
}
