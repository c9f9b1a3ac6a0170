/*
 * Builds one booster slot and redraws it from the values passed to Configure. A click arrives at
 * OnButtonPressed, which raises onPressed only while canPress is true. Configure sets that flag on
 * every path, so a redraw can close the button or open it again. The bar that owns the button
 * listens to onPressed and decides what a press does.
 */
#include "level_ui/bars/gui_booster.h"

#include "engine/particles/particle_system.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSlotSize = 104;
constexpr float kIconSize = 76;
constexpr float kDimmedAlpha = 0.5f;

} // namespace

GUIBooster& GUIBooster::Build(Node& parent, BoosterIndexEnum slot, Vec2 at) {
    Button& button =
        Kit::PictureButton(parent, "booster_" + std::to_string(static_cast<int>(slot)), "ui/slot", at, kSlotSize);
    Node& node = button.GetNode();
    auto& booster = node.Add<GUIBooster>();
    button.onClick.Connect(&booster, &GUIBooster::OnButtonPressed);

    booster.boosterImage = Kit::Icon(node, {}, {}, kIconSize);
    booster.highlightEffect = node.AddChild("Highlight").SetActive(false).Add<ParticleSystem>("booster_in_use");
    const Kit::BadgeParts badge = Kit::Badge(node, {}, {38, -32});
    booster.boosterAmountContainer = badge.node.SetActive(false);
    booster.boosterAmountText = badge.text;
    return booster;
}

void GUIBooster::Configure(Sprite sprite, int boosterAmount, BoosterState state, bool isLocked, bool unlimitedState) {
    boosterImage->SetSprite(sprite);
    boosterAmountContainer->SetActive(!isLocked);
    // A locked slot has its badge hidden and takes no presses, so its amount and state are not
    // looked at.
    if (isLocked) {
        canPress = false;
        return;
    }

    // FORCE_USING blocks the press but leaves the icon's alpha alone, whereas Disable also dims
    // the icon.
    if (state == BoosterState::FORCE_USING)
        canPress = false;
    else if (state == BoosterState::DISABLE)
        Disable();
    else
        Enable();

    // Unlimited use turns the highlight on whatever the state, even for DISABLE.
    if (unlimitedState || state == BoosterState::USING || state == BoosterState::FORCE_USING)
        ShowHighlightEffect();
    else
        HideEffect();
    ShowAmount(boosterAmount, unlimitedState);
}

void GUIBooster::ShowAmount(int boosterAmount, bool unlimitedState) {
    const auto show = [this](const std::string& text, std::string_view badge) {
        boosterAmountText->SetText(text);
        boosterAmountContainer->Get<Image>()->SetSprite(badge);
    };
    // The order of the tests matters: unlimited wins over the count, so an amount of 0 shows the
    // infinity sign there and a plus only when the supply is limited. An amount of 3 shows "3" on
    // the red badge.
    if (unlimitedState)
        show("∞", "ui/badge_blue");
    else if (boosterAmount <= 0)
        show("+", "ui/badge_green");
    else
        show(std::to_string(boosterAmount), "ui/badge_red");
}

void GUIBooster::Enable() {
    canPress = true;
    boosterImage->SetAlpha(1);
}

void GUIBooster::Disable() {
    canPress = false;
    boosterImage->SetAlpha(kDimmedAlpha);
}

// It plays while it is active, so a redraw does not start it over.
void GUIBooster::ShowHighlightEffect() {
    highlightEffect->GetNode().SetActive(true);
}

void GUIBooster::HideEffect() {
    highlightEffect->GetNode().SetActive(false);
}

void GUIBooster::OnButtonPressed() {
    if (canPress)
        onPressed();
}
