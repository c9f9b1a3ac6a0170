/*
 * Fills in the remotely configured message whenever the popup is shown, and on a press of update
 * records in the saved preferences that a new version is awaited.
 */
#include "ui/popups/gui_update_popup.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/text/text.h"

void GUIUpdatePopup::OnShow() {
    messageText->SetText(RemoteConfigManager::Instance().UpdateVersion().messageBeforeUpdating);
}

void GUIUpdatePopup::PressedUpdate() {
    PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION, true);
    PlayerPrefUtils::Save();
}
