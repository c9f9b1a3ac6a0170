// Keeps a text at the time that an event has left.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class EventCountdown : public BaseBehaviour {
public:
    // On the kit's timer plate.
    static EventCountdown& Build(Node& parent, Vec2 at);

    explicit EventCountdown(Ref<Text> timeText) : text(timeText) {}

    // Counts at once and then every second, for as long as its node is active; `onTimeOver` may run within this call.
    // An event without an end, whose duration is negative, has no countdown: the node is hidden.
    void Run(double startTime, double duration, Action onTimeOver = {});

    Ref<Text> text;
    // What stands before the time.
    std::string prefix;
    std::string timeOverText = "00:00:00";

private:
    Routine DoCount(double startTime, double duration, Action onTimeOver);
};
