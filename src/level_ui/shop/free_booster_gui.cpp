/*
 * Builds the popup and moves its content between startPos above the screen and endPos in the
 * middle. The tweens report their completion through OnAnimationInEnd and OnAnimationOutEnd, so
 * the screen counts as shown or gone only once the movement is over.
 */
#include "level_ui/shop/free_booster_gui.h"

#include "core/localization_key_consts.h"
#include "ui/kit/kit.h"

FreeBooster_GUI& FreeBooster_GUI::Build(Node& parent) {
    Node& root = parent.AddChild(kName);
    auto& screen = root.Add<FreeBooster_GUI>();
    // The frame gets no close button, which leaves the three buttons below as its only controls.
    const auto frame = Kit::Popup(root, {.title = Kit::Term(LocalizationKeyConsts::FREE_BOOSTER), .close = false});
    screen.popupContent = frame.content;

    Kit::Glow(frame.body, {0, 110}, 300);
    Kit::Icon(frame.body, "ui/gift", {0, 110}, 180);
    Kit::VideoButton(frame.body, Kit::Term(LocalizationKeyConsts::FREE), {-120, -90}, Kit::kSmallButtonSize)
        .onClick.Connect(&screen, &FreeBooster_GUI::WatchVideo);
    Kit::PillButton(frame.body, "claim", Kit::Term(LocalizationKeyConsts::BUTTON_CLAIM), {120, -90}, Kit::Tone::Gold,
                    Kit::kSmallButtonSize)
        .onClick.Connect(&screen, &FreeBooster_GUI::Claim);
    Kit::PillButton(frame.body, "play", Kit::Term("ig_play_btn"), {0, -216})
        .onClick.Connect(&screen, &FreeBooster_GUI::Play);
    return screen;
}

void FreeBooster_GUI::OnAnimationIn() {
    // Puts the content back at the start, so that a repeated showing slides in from there too.
    popupContent->SetAnchoredPosition(startPos);
    Tween::AnchoredMove(popupContent, endPos, animInTime).SetEase(animInEase).OnComplete(this, [this] {
        OnAnimationInEnd();
    });
}

void FreeBooster_GUI::OnAnimationOut() {
    // Leaves from wherever the content is now, without a jump to endPos first.
    Tween::AnchoredMove(popupContent, startPos, animOutTime).SetEase(animOutEase).OnComplete(this, [this] {
        OnAnimationOutEnd();
    });
}
