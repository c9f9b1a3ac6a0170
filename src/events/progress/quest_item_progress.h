// A display of one event's progress, as the quest scroller and the result popups drive it.
#pragma once

#include "core/base_behaviour.h"
#include "events/event_prefs_attribute.h"

enum class QuestItemProgressAction {
    ANIMATE_FROM_START,
    // From the point given to ConfigureStartPoint.
    ANIMATE_FROM_LAST,
    // Starts at the instance's own point.
    DO_NOTHING,
};

class IQuestItemProgress : public BaseBehaviour {
public:
    virtual Node& GetRectTransform() const { return GetNode(); }
    virtual void Configure(const EventInstance& eventAtt, QuestItemProgressAction action) = 0;
    virtual void ConfigureStartPoint(int startPoint) = 0;
    virtual void Animate() = 0;
    virtual bool IsAnimating() const = 0;
};
