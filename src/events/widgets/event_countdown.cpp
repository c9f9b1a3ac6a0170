/*
 * Rewrites the text once a second from the clock until the duration has passed, then shows the
 * closing text and calls back.
 */
#include "events/widgets/event_countdown.h"

#include "core/utils.h"
#include "ui/kit/widgets.h"

EventCountdown& EventCountdown::Build(Node& parent, Vec2 at) {
    const Kit::CounterParts plate = Kit::TimerPlate(parent, at, {290, 52});
    return plate.node.Add<EventCountdown>(plate.text);
}

void EventCountdown::Run(double startTime, double duration, Action onTimeOver) {
    // Without this, a second Run would leave two loops writing to the same text.
    StopAllRoutines();
    GetNode().SetActive(duration >= 0);
    if (duration >= 0)
        StartRoutine(DoCount(startTime, duration, std::move(onTimeOver)));
}

Routine EventCountdown::DoCount(double startTime, double duration, Action onTimeOver) {
    // Reading the clock on each pass keeps late wake-ups from adding up.
    while (duration >= Zorvik::Utils::GetTimeUTCInSecond() - startTime) {
        text->SetText(prefix + Zorvik::Utils::FormatRemainingTime(startTime, duration));
        co_await Seconds{1};
    }
    text->SetText(timeOverText);
    Invoke(onTimeOver);
}
