// Passes the cancel key on while its node, or one below it, is selected.
#pragma once

#include "core/base_behaviour.h"
#include "engine/ui/event_handlers.h"

namespace ScreenMgr {

class CancelTrigger : public Engine::Component, public Engine::CancelHandler {
public:
    void SetCancelAction(Action action) { cancel = std::move(action); }
    void OnCancel() override {
        if (!disableCancelHandler)
            Invoke(cancel);
    }

    bool disableCancelHandler = false;

private:
    Action cancel;
};

} // namespace ScreenMgr
