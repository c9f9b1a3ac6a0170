// The side menu's page of settings and links.
#pragma once

#include "engine/render/sprite.h"
#include "map/side_menu/gui_side_menu_screen.h"

class GUISideMenu_Settings : public GUISideMenu_Screen {
public:
    // Fills the page's node.
    static GUISideMenu_Settings& Build(Node& page);

    void Configure();
    void OnSoundPressed();
    void OnMusicPressed();
    void OpenCredit();
    void OpenTOS();
    void OpenSupport();
    void RemoveAds();
    void BackToHome();

    // The pause menu has the same two switches.
    void OnEnable() override { RefreshSwitches(); }

    Ref<Node> removeAdsButton;
    Ref<Image> soundImage, musicImage;
    Sprite soundOn, soundOff, musicOn, musicOff;

private:
    void RefreshSwitches();
};
