// The map's strip of the events that will start next.
#pragma once

#include "core/base_behaviour.h"
#include "events/event_prefs_attribute.h"

#include <vector>

class GUIUpComingEventIcon;

class GUIUpComingEventController : public BaseBehaviour {
public:
    // A row that grows leftwards and upwards from the parent's origin; it may fold into more rows. The icons are named
    // "coming_0" to "coming_2".
    static GUIUpComingEventController& Build(Node& parent);

    void Configure(const std::vector<EventInstance>& eventAttributes);
    void OnSelectedIcon(EventInstance eventAtt);

    Ref<Node> container;

private:
    std::vector<Ref<GUIUpComingEventIcon>> m_icons;
};
