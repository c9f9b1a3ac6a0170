// Announces an event that has a map of its own, and leads there. It shows its entries one at a time.
#pragma once

#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

#include <deque>

class GUIDungeonEventPopup : public GUIBasePopup {
public:
    // As Const::POPUP_DUNGEON_EVENT.
    static GUIDungeonEventPopup& Build(Node& parent);

    // Adds an entry, which needs one showing of its own. False if the event has one already.
    bool Configure(const EventInstance& eventAtt);

    void OnShow() override;
    void OnAnimationOutEnd() override;
    void Play();
    void Close();

    Ref<Image> background;
    Sprite climbTreeBackground, treasureHuntBackground, tournamentBackground;
    Ref<Text> descriptionText, titleText;

private:
    EventInstance m_eventAtt;
    // The one on show stays at the front until it is closed, so that it is shown again after an interruption.
    std::deque<EventInstance> m_entries;
};
