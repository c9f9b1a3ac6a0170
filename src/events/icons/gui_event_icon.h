// A running event's icon on the map, with its countdown.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class EventCountdown;

class GUIEventIcon : public BaseBehaviour {
public:
    // A hidden button, named "event_<kind>", that opens the event's popup.
    static GUIEventIcon& Build(Node& parent, std::string eventName);

    // When the time is over, the map ends the event and says so.
    void Configure(double startTime, double duration, bool showDescrition);

    Ref<EventCountdown> countdown;

private:
    Routine DoReportTimeOver();
};
