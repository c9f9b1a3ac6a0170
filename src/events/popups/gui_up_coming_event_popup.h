// Names an event that has not started yet, and the level that starts it.
#pragma once

#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

class GUIUpComingEventPopup : public GUIBasePopup {
public:
    static GUIUpComingEventPopup& Build(Node& parent);
    // Configures the scene's popup and queues it.
    static void Open(const EventInstance& eventAtt);

    void Configure(const EventInstance& eventAtt);
    void Continue() { HidePopup(); }
    void Close() { HidePopup(); }

    Ref<Image> background;
    Ref<Skeleton> characterAnimation;
    Ref<Text> titleText, descriptionText;
    Ref<Node> okButton;
};
