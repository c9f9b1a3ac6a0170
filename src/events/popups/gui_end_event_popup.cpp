/*
 * Shows one just-ended event at a time, taking it off the engine's list as it appears. The event
 * is held until the notice is closed or will not return, so an interrupted showing resumes with
 * it.
 */
#include "events/popups/gui_end_event_popup.h"

#include "core/localization_key_consts.h"
#include "engine/text/text.h"
#include "events/event_animation_data_configures.h"
#include "events/event_kind.h"
#include "events/live_events.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_layout.h"
#include "platform/localization.h"
#include "ui/screens/screen_manager.h"

#include <fmt/format.h>

int GUIEndEventPopup::MissingShowings() const {
    // Three events on the list, none on show and one showing queued give 2.
    const auto queued = std::ranges::count(screenManager->ScreenQueue(), this, &Ref<BaseScreen>::Get);
    // The showing under way has taken its event off the list already.
    return static_cast<int>(std::ssize(LiveEvents().justEndedEvents) + (m_eventAtt ? 1 : 0) - queued);
}

void GUIEndEventPopup::OnShow() {
    GUIBasePopup::OnShow();
    // After an interruption the texts are still in place, and the next event must stay on the
    // list.
    if (m_eventAtt)
        return;
    std::vector<EventInstance>& ended = LiveEvents().justEndedEvents;
    if (ended.empty()) {
        SkipShowing();
        return;
    }
    m_eventAtt = ended.front();
    m_isClosed = false;
    ended.erase(ended.begin());

    const EventKind* kind = EventKind::Find(m_eventAtt->eventName);
    const std::string name =
        kind ? std::string(kind->name) : EventAnimationDataConfigures::Get().DisplayName(m_eventAtt->eventName);
    titleText->SetText(kind ? kind->title : name);
    EventLayout::ShowSentence(
        *messageText, fmt::format("{} {}", name, Platform::Translate(LocalizationKeyConsts::EVENT_END_MESSAGE)));
    EventCharacter::ShowInPopup(*characterAnimation, m_eventAtt->eventName);
}

void GUIEndEventPopup::Close() {
    m_isClosed = true;
    HidePopup();
}

void GUIEndEventPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // WillComeBack alone is not enough: it can also be true because a showing for the next ended
    // event is queued.
    if (m_isClosed || !WillComeBack())
        m_eventAtt = nullptr;
}
