// Announces an event that has a map of its own, and leads there.
#pragma once

#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

class GUIDungeonEventPopup : public GUIBasePopup {
public:
    // As Const::POPUP_DUNGEON_EVENT.
    static GUIDungeonEventPopup& Build(Node& parent);

    void Configure(const EventInstance& eventAtt);
    void Play();
    void Close() { HidePopup(); }

    Ref<Image> background;
    Sprite climbTreeBackground, treasureHuntBackground, tournamentBackground;
    Ref<Text> descriptionText, titleText;

private:
    EventInstance m_eventAtt;
};
