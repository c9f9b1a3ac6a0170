/*
 * Builds the pause menu in a turned corner: a fan of four buttons beside the pause button that
 * opens it. Handlers are connected here, while the sizes and icons that depend on settings wait
 * for Configure.
 */
#include "ui/global/pause_menu.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kButtonSize = 88;
constexpr float kHalfTurn = 180;

Button& AddUprightButton(Node& parent, std::string name, std::string_view icon, Kit::Tone tone) {
    Button& button = Kit::RoundButton(parent, std::move(name), icon, {}, tone, kButtonSize);
    // Cancels the corner's half turn, so the icon stands upright while its position is still
    // measured inwards.
    button.GetNode().SetLocalRotation(kHalfTurn);
    return button;
}

} // namespace

PauseMenu& PauseMenu::Build(Node& parent) {
    // Turned half way round, so that the menu's x and y, and its fan, run inwards from the top right corner.
    Node& corner = parent.AddChild("Pause Corner").At(Anchor::kTopRight, -6, 48).SetLocalRotation(kHalfTurn);
    auto& menu = corner.AddChild("Pause Menu").Add<PauseMenu>();
    menu.musicOn = Sprite::Load("ui/icon_music");
    menu.musicOff = Sprite::Load("ui/icon_music_off");
    menu.soundOn = Sprite::Load("ui/icon_sound");
    menu.soundOff = Sprite::Load("ui/icon_sound_off");

    // One button's width in from the pause button, so the first fanned button, at x 20, ends up
    // 108 from it.
    Node& fan = Kit::Group(menu.GetNode(), "Fan", {kButtonSize, 0});
    const auto addToFan = [&](std::string name, std::string_view icon, Kit::Tone tone, void (PauseMenu::*handler)()) {
        Button& button = AddUprightButton(fan, std::move(name), icon, tone);
        button.onClick.Connect(&menu, handler);
        // Both lists grow together because fading uses one index for the two. The order of the
        // calls below also matters: music must be 1 and sound 2 for RefreshIcons.
        menu.buttons.emplace_back(button.GetNode());
        menu.buttonImages.emplace_back(Kit::IconOf(button));
    };
    addToFan("back", "ui/icon_back", Kit::Tone::Red, &PauseMenu::OnBackPressed);
    addToFan("music", "ui/icon_music", Kit::Tone::Green, &PauseMenu::OnMusicPressed);
    addToFan("sound", "ui/icon_sound", Kit::Tone::Green, &PauseMenu::OnSoundPressed);
    addToFan("credits", "ui/icon_info", Kit::Tone::Gold, &PauseMenu::OnClickCredit);
    menu.Fold();

    // A child of the menu and not in its list of buttons, so folding never hides it.
    Button& pause = AddUprightButton(menu.GetNode(), "pause", "ui/icon_pause", Kit::Tone::Blue);
    pause.onClick.Connect(&menu, &PauseMenu::OnPausePressed);
    menu.pauseButton = pause;
    return menu;
}
