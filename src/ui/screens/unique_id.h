// Numbers the objects of one type, from 1 in every run.
#pragma once

#include "engine/core/run_state.h"

namespace ScreenMgr {

template <class T>
struct UniqueID {
    static int NextUID() { return ++Engine::RunState<UniqueID>().currentUID; }

    int currentUID = 0;
};

} // namespace ScreenMgr
