/*
 * Keeps a single routine that adds one per second; Start() stops the old one first.
 */
#include "board/flow/time_counter.h"

namespace Zorvik {

void TimeCounter::Start() {
    Stop();
    m_timePlayed = 0;
    m_TimeCounter = StartRoutine(CountTimePlay());
}

Routine TimeCounter::CountTimePlay() {
    for (;;) {
        co_await Seconds{1};
        ++m_timePlayed;
    }
}

} // namespace Zorvik
