// A short way to the popup manager of the scene.
#pragma once

#include "ui/global/global_ui_manager.h"
#include "ui/screens/screen_manager.h"

inline ScreenManager& Popups() {
    return *GlobalUIManager::Instance().PopupManager();
}
