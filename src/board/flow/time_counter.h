// Counts the whole seconds of game time for which a level has been played.
#pragma once

#include "core/base_behaviour.h"

namespace Zorvik {

class TimeCounter : public BaseBehaviour {
public:
    // Counts from 0, also when it is already running.
    void Start() override;
    void Stop() { m_TimeCounter.Stop(); }

    int TimePlayed() const { return m_timePlayed; }
    void SetTimePlayed(int seconds) { m_timePlayed = seconds; }

private:
    Routine CountTimePlay();

    RoutineHandle m_TimeCounter;
    int m_timePlayed = 0;
};

} // namespace Zorvik
