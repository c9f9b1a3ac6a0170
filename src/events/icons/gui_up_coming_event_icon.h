// One icon of the strip of coming events: the event's character, and the level at which it starts.
#pragma once

#include "core/base_behaviour.h"
#include "events/event_prefs_attribute.h"

class GUIUpComingEventIcon : public BaseBehaviour {
public:
    static constexpr Vec2 kSize{96, 104};

    static GUIUpComingEventIcon& Build(Node& parent, std::string name);

    void Configure(EventInstance eventAtt);
    void OnPressedIcon() { onPressed(m_eventAtt); }

    Ref<Text> levelText;
    Ref<Skeleton> characterAnimation;
    Signal<EventInstance> onPressed;

private:
    EventInstance m_eventAtt;
};
