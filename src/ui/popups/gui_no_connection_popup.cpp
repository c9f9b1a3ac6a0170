/*
 * Hands the callback to the shared popup before adding it with FORCE, so that it is in place by
 * the time the popup closes.
 */
#include "ui/popups/gui_no_connection_popup.h"

#include "core/const.h"
#include "ui/global/global_ui_manager.h"

void GUINoConnectionPopup::Open(Action onClosed) {
    ScreenManager& popups = *GlobalUIManager::Instance().PopupManager();
    popups.GetScreenByName<GUINoConnectionPopup>(Const::POPUP_NO_CONNECTION).Configure(std::move(onClosed));
    popups.AddPopup(Const::POPUP_NO_CONNECTION, PopupAction::FORCE);
}
