// A short way to the event engine.
#pragma once

#include "core/remote_config/remote_config_manager.h"
#include "events/event_remote_configures.h"

inline EventRemoteConfigures& LiveEvents() {
    return RemoteConfigManager::Instance().EventConfigures();
}
