/*
 * Runs the settings page: two switches for sound and music, and buttons that lead out of the menu.
 * The SoundManager holds the state of both switches, so their icons are redrawn from it after each
 * press and whenever the page is enabled. The remaining handlers hide the menu before they open a
 * popup, a link or the way home.
 */
#include "map/side_menu/gui_side_menu_settings.h"

#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/ui/image.h"
#include "map/hud/back_to_home.h"
#include "map/hud/popup_queue.h"
#include "map/side_menu/gui_side_menu.h"
#include "platform/build_settings.h"
#include "platform/links.h"

void GUISideMenu_Settings::Configure() {
    // The stored flag covers ads that were removed before this call, the signal a removal that
    // happens while the page exists.
    removeAdsButton->SetActive(!PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS));
    Rewards::Signals().onAdsRemoved.Connect(this, [this] { removeAdsButton->SetActive(false); });
    RefreshSwitches();
}

void GUISideMenu_Settings::RefreshSwitches() {
    soundImage->SetSprite(SoundManager::Instance().IsSoundOn() ? soundOn : soundOff);
    musicImage->SetSprite(SoundManager::Instance().IsMusicOn() ? musicOn : musicOff);
}

void GUISideMenu_Settings::OnSoundPressed() {
    // The click is asked for while the old setting still holds, so switching the sound off still
    // requests it first.
    SoundManager::Instance().PlayButtonPressed();
    SoundManager::Instance().SwitchSound();
    RefreshSwitches();
}

void GUISideMenu_Settings::OnMusicPressed() {
    SoundManager::Instance().PlayButtonPressed();
    SoundManager::Instance().SwitchMusic();
    RefreshSwitches();
}

void GUISideMenu_Settings::OpenCredit() {
    m_SideMenu->HideMenu();
    GlobalUIManager::Instance().ShowCreditPopup({});
}

void GUISideMenu_Settings::OpenTOS() {
    m_SideMenu->HideMenu();
    Platform::GetLinks().Open(RemoteConfigManager::Instance().Policy().policyLink);
}

void GUISideMenu_Settings::OpenSupport() {
    m_SideMenu->HideMenu();
    Platform::GetLinks().Open(Platform::GetBuildSettings().supportUrl);
}

void GUISideMenu_Settings::RemoveAds() {
    m_SideMenu->HideMenu();
    Popups().AddPopup(Const::POPUP_REMOVE_ADS);
}

void GUISideMenu_Settings::BackToHome() {
    m_SideMenu->HideMenu();
    LeaveMapForHome();
}
