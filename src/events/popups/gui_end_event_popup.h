// Tells the player that an event's time has run out, one showing for each of the engine's just-ended events.
#pragma once

#include "events/event_prefs_attribute.h"
#include "events/popups/event_popup.h"

class GUIEndEventPopup : public EventPopup {
public:
    static GUIEndEventPopup& Build(Node& parent);

    // How many of the just-ended events no showing is queued for yet.
    int MissingShowings() const;
    void OnShow() override;
    void OnAnimationOutEnd() override;
    void Close();

    Ref<Text> titleText, messageText;
    Ref<Skeleton> characterAnimation;

private:
    // Until the notice is closed, so that it is shown again after an interruption.
    EventInstance m_eventAtt;
    bool m_isClosed = false;
};
