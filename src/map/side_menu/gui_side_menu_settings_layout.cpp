/*
 * Builds the settings page in code: the two switches side by side in an inset, and below them a
 * column of five buttons, each tied to a handler of the component that is added to the page here.
 * Configure uses the references stored here, so it has to come after Build.
 */
#include "map/side_menu/gui_side_menu_settings.h"

#include "ui/kit/kit.h"

GUISideMenu_Settings& GUISideMenu_Settings::Build(Node& page) {
    using Kit::Tone;
    using Self = GUISideMenu_Settings;
    auto& settings = page.Add<Self>();
    settings.soundOn = Sprite::Load("ui/icon_sound");
    settings.soundOff = Sprite::Load("ui/icon_sound_off");
    settings.musicOn = Sprite::Load("ui/icon_music");
    settings.musicOff = Sprite::Load("ui/icon_music_off");

    Node& column = Kit::Column(page, {0, 8}, 18);
    Node& switches = Kit::Inset(column, {}, {472, 220}).GetNode();
    // One name yields everything: "sound" gives the term "menu_sound" and the picture
    // "ui/icon_sound". The returned icon is the image whose sprite RefreshSwitches swaps.
    const auto addSwitch = [&](std::string name, float x, void (Self::*toggle)()) -> Image& {
        Kit::Label(switches, Kit::Term("menu_" + name), {x, -72}, 32, 200);
        Button& button = Kit::RoundButton(switches, name, "ui/icon_" + name, {x, 24}, Tone::Blue, 132);
        button.onClick.Connect(&settings, toggle);
        return Kit::IconOf(button);
    };
    settings.soundImage = addSwitch("sound", -110, &Self::OnSoundPressed);
    settings.musicImage = addSwitch("music", 110, &Self::OnMusicPressed);

    const auto addEntry = [&](std::string name, std::string_view icon, Tone tone, void (Self::*action)()) -> Node& {
        Button& button = Kit::IconButton(column, name, icon, Kit::Term("menu_" + name), {}, tone, {440, 104});
        button.onClick.Connect(&settings, action);
        return button.GetNode();
    };
    // The only entry whose node is kept, because Configure hides it once ads are removed.
    settings.removeAdsButton = addEntry("remove_ads", "ui/booster_noads", Tone::Gold, &Self::RemoveAds);
    addEntry("credits", "ui/icon_info", Tone::Blue, &Self::OpenCredit);
    addEntry("privacy", "ui/icon_lock", Tone::Blue, &Self::OpenTOS);
    addEntry("support", "map_ui/icon_letter", Tone::Blue, &Self::OpenSupport);
    addEntry("home", "ui/icon_home", Tone::Green, &Self::BackToHome);
    return settings;
}
