// Tells when a number of eggs have all finished hatching. It starts no hatch itself.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class EggBallView;

class EggBallsController : public Engine::Component {
public:
    enum class State { SPAWNING, IDLE };

    State SpawnState() const { return m_state; }
    void Spawn(std::vector<Ref<EggBallView>> eggBallViews);

private:
    Routine DoSpawn(std::vector<Ref<EggBallView>> eggBallViews);

    State m_state = State::IDLE;
};
