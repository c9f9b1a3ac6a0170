/*
 * Queues running quest events and presents one entry per showing. ConfigureData adds an entry and
 * ConfigureDelegates then attaches its callback; OnShow moves the front entry into `m_current`,
 * describes it and starts its progress and countdown. An entry is dropped when it is answered,
 * when its time runs out on the map, when its event is not found or when the popup leaves for
 * good.
 */
#include "events/popups/gui_quest_event_popup.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/progress/gui_event_progress_controller.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_countdown.h"
#include "events/widgets/event_layout.h"

namespace {

constexpr float kPauseBeforeProgress = 0.25f;

} // namespace

bool GUIQuestEventPopup::ConfigureData(EventInstance eventAtt, bool keepDuplicate) {
    const auto isSameKind = [&](const Entry& entry) { return entry.eventAtt->eventName == eventAtt->eventName; };
    // The entry on show has left the queue, so it is checked separately.
    const bool hasEntry =
        (m_current && isSameKind(*m_current)) || std::ranges::any_of(RemainingEventQueue(), isSameKind);
    if (hasEntry && !keepDuplicate)
        return false;
    RemainingEventQueue().push_back({std::move(eventAtt), {}});
    return true;
}

void GUIQuestEventPopup::ConfigureDelegates(Callback onPressed) {
    // This belongs after a ConfigureData that returned true. After a false one the last entry is
    // an older one, whose callback would be replaced.
    if (!RemainingEventQueue().empty())
        RemainingEventQueue().back().onPressed = std::move(onPressed);
}

void GUIQuestEventPopup::OnShow() {
    GUIBasePopup::OnShow();
    // After an interruption `m_current` is still set and is shown again, without using up the next
    // entry.
    if (!m_current && !RemainingEventQueue().empty()) {
        m_current = std::move(RemainingEventQueue().front());
        RemainingEventQueue().pop_front();
    }
    const EventInstance eventAtt = m_current ? m_current->eventAtt : nullptr;
    const EventRemoteData* eventData = LiveEvents().GetEventByAttribute(eventAtt);
    // Such an entry is dropped unanswered: its callback is not invoked.
    if (!eventData) {
        m_current.reset();
        SkipShowing();
        return;
    }

    Describe(*eventAtt, *eventData);
    ConfigureProgress();
    AnimateProgress();
    ConfigureRemainingTime(eventAtt->startTime, eventAtt->duration);
}

void GUIQuestEventPopup::Describe(const EventPrefsAttribute& eventAtt, const EventRemoteData& eventData) {
    const std::string& name = eventAtt.eventName;
    frameImage->SetSprite(name == Const::RM_EVENT_NAME_COLLECT_STARS ? "events/scene_stars" : "events/scene_meadow");
    const EventKind* kind = EventKind::Find(name);
    if (!kind || !kind->IsQuest())
        return;

    // The gifts along the road go on for ever, so only the next one is named.
    const bool namesNextGoal = name == Const::RM_EVENT_NAME_UNLOCK_LEVEL || eventData.conditions.empty();
    // With milestones at 5, 10 and 20 the sentence names 20. An event without milestones takes the
    // other branch, as back() needs at least one.
    const int target = namesNextGoal ? EventKind::CurrentTarget(eventData, eventAtt) : eventData.conditions.back().time;
    titleText->SetText(kind->title);
    EventLayout::ShowSentence(*messageText, EventKind::Sentence(kind->descriptionTerm, target));
    EventCharacter::ShowInPopup(*characterAnimation, name);
}

void GUIQuestEventPopup::ConfigureRemainingTime(double startTime, double duration) {
    if (duration < 0)
        countdown->text->SetText("Unlimited Time");
    countdown->Run(startTime, duration, WhileAlive([this] {
                       if (!IsOnMap())
                           return;
                       // Cleared without an answer, so running out of time does not count as
                       // CLOSE.
                       m_current.reset();
                       HideOnceOpen();
                   }));
}

void GUIQuestEventPopup::ConfigureProgress() {
    progressController->Configure(m_current->eventAtt);
    progressController->HideMessageText();
}

void GUIQuestEventPopup::AnimateProgress() {
    // The points are passed by value, because `m_current` may be gone when the routine resumes.
    StartRoutine(DoAnimateProgress(m_current->eventAtt->progressPoint));
}

Routine GUIQuestEventPopup::DoAnimateProgress(int point) {
    co_await Seconds{configures.animInTime + kPauseBeforeProgress};
    progressController->UpdateProgress(point);
}

void GUIQuestEventPopup::Answer(ActionState action) {
    HidePopup();
    // The exchange empties `m_current` before the callback runs, so the callback can queue the
    // same kind again without its being refused as a duplicate, and a second press finds nothing
    // to answer.
    if (const std::optional<Entry> answered = std::exchange(m_current, std::nullopt))
        Invoke(answered->onPressed, action);
}

void GUIQuestEventPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    if (!WillComeBack())
        m_current.reset();
}
