// The news that the piggy bank or the money tree has changed, for whoever shows their icons.
#pragma once

#include "engine/core/run_state.h"
#include "engine/core/signal.h"

struct SavingsNotices {
    static SavingsNotices& Get() { return Engine::RunState<SavingsNotices>(); }

    Engine::Signal<> onPiggyBankChanged;
    Engine::Signal<> onMoneyTreeChanged;
};
