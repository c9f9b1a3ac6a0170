// Describes a running quest event: its goal, the time left and the milestones. It shows its entries one at a time.
#pragma once

#include "events/event_prefs_attribute.h"
#include "events/popups/event_popup.h"

#include <deque>
#include <optional>

class EventCountdown;
class GUIEventProgressController;

class GUIQuestEventPopup : public EventPopup {
public:
    enum class ActionState { CONTINUE, CLOSE };
    using Callback = std::function<void(ActionState)>;

    static GUIQuestEventPopup& Build(Node& parent);

    // Adds an entry, which needs one showing of its own. False if its kind has one already and no duplicate is wanted.
    bool ConfigureData(EventInstance eventAtt, bool keepDuplicate);
    // For the entry that was added last.
    void ConfigureDelegates(Callback onPressed);
    void OnShow() override;
    void OnAnimationOutEnd() override;

    void Continue() { Answer(ActionState::CONTINUE); }
    void Close() { Answer(ActionState::CLOSE); }

    Ref<Image> frameImage;
    Ref<EventCountdown> countdown;
    Ref<Text> titleText, messageText;
    Ref<GUIEventProgressController> progressController;
    Ref<Skeleton> characterAnimation;

private:
    struct Entry {
        EventInstance eventAtt;
        Callback onPressed;
    };

    void Describe(const EventPrefsAttribute& eventAtt, const EventRemoteData& eventData);
    void ConfigureRemainingTime(double startTime, double duration);
    void ConfigureProgress();
    void AnimateProgress();
    Routine DoAnimateProgress(int point);
    void Answer(ActionState action);

    std::deque<Entry>& RemainingEventQueue() { return m_remainingEventQueue; }

    std::deque<Entry> m_remainingEventQueue;
    // Until it is answered, so that it is shown again after an interruption.
    std::optional<Entry> m_current;
};
