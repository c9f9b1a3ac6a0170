/*
 * Runs the pause menu's fan and decides when its button answers. A press leads to Show or Close,
 * which stops any fan in progress, sets the open flag and starts a routine; that signals the
 * duration, waits for the tweens, then signals the end. The button is ready only when use is
 * allowed, nothing is animating and no cover lies over it, and the setters of these refresh its
 * look.
 */
#include "ui/global/pause_menu.h"

#include "core/audio/sound_manager.h"
#include "engine/ui/image.h"
#include "ui/kit/buttons.h"

#include <algorithm>

namespace {

constexpr float kFanSeconds = 0.3f;
// Positions in buttonImages, set by the order in which Build adds the buttons.
constexpr int kMusicButton = 1;
constexpr int kSoundButton = 2;

} // namespace

void PauseMenu::Configure() {
    // The first button's size spaces the whole fan, so this must run before the first Show: until
    // then the size is zero.
    if (!buttons.empty())
        buttonSize = buttons.front()->Size();
    RefreshIcons();
    SetCanUseMenu(true);
}

void PauseMenu::SetCanUseMenu(bool canUse) {
    m_canUseMenu = canUse;
    RefreshReady();
}

void PauseMenu::Cover(bool covered) {
    // Counted, so two covers need two departures. The floor matters after ClearCovers: a late
    // departure would otherwise leave -1, and the button would never count as ready.
    m_covers = std::max(m_covers + (covered ? 1 : -1), 0);
    RefreshReady();
}

void PauseMenu::ClearCovers() {
    m_covers = 0;
    RefreshReady();
}

void PauseMenu::SetAnimating(bool animating) {
    isAnimating = animating;
    RefreshReady();
}

void PauseMenu::RefreshReady() {
    // Still null when Build folds the menu.
    if (pauseButton)
        Kit::SetReady(*pauseButton, IsReady());
}

void PauseMenu::RefreshIcons() {
    if (buttonImages.size() <= kSoundButton)
        return;
    const SoundManager& sound = SoundManager::Instance();
    buttonImages[kMusicButton]->SetSprite(sound.IsMusicOn() ? musicOn : musicOff);
    buttonImages[kSoundButton]->SetSprite(sound.IsSoundOn() ? soundOn : soundOff);
}

void PauseMenu::OnPausePressed() {
    SoundManager::Instance().PlayButtonPressed();
    if (!IsReady())
        return;
    if (isPausing)
        Close(false);
    else
        Show();
}

void PauseMenu::OnSoundPressed() {
    SoundManager::Instance().PlayButtonPressed();
    SoundManager::Instance().SwitchSound();
    RefreshIcons();
}

void PauseMenu::OnMusicPressed() {
    SoundManager::Instance().PlayButtonPressed();
    SoundManager::Instance().SwitchMusic();
    RefreshIcons();
}

void PauseMenu::OnBackPressed() {
    LeaveFor(onPressedBack);
}

void PauseMenu::OnClickCredit() {
    LeaveFor(onPressedCredit);
}

void PauseMenu::LeaveFor(const Signal<>& request) {
    // The buttons can still be hit while they fold away.
    if (!isPausing)
        return;
    SoundManager::Instance().PlayButtonPressed();
    // Clears isPausing before the request goes out, so a second press during the fold is dropped.
    // The request does not wait for the fold to end.
    Close(true);
    request();
}

void PauseMenu::Show() {
    StopFanning();
    isPausing = true;
    RefreshIcons();
    StartRoutine(DoShow());
}

void PauseMenu::Close(bool willShowOtherPopup) {
    StopFanning();
    isPausing = false;
    StartRoutine(DoClose(willShowOtherPopup));
}

void PauseMenu::Fold() {
    StopFanning();
    isPausing = false;
    Fan(false);
    // Jumps to the end values, with the buttons at x 0 and transparent, instead of playing the
    // clip.
    m_fan.Complete();
    for (const Ref<Node>& button : buttons)
        button->SetActive(false);
}

Routine PauseMenu::DoShow() {
    SetAnimating(true);
    for (const Ref<Node>& button : buttons)
        button->SetActive(true);
    const float duration = Fan(true);
    // The action skips the readiness check, so a press on the background can turn back a half-open
    // fan. Close then stops this routine, and onShownPauseMenu is not sent.
    onShowingMenu(duration, WhileAlive([this] { Close(false); }));
    co_await Seconds{duration};

    SetAnimating(false);
    onShownPauseMenu();
}

Routine PauseMenu::DoClose(bool willShowOtherPopup) {
    SetAnimating(true);
    const float duration = Fan(false);
    onHidingMenu(duration);
    co_await Seconds{duration};

    for (const Ref<Node>& button : buttons)
        button->SetActive(false);
    SetAnimating(false);
    onHidedPauseMenu(willShowOtherPopup);
}

float PauseMenu::Fan(bool out) {
    m_fan = Tween::Sequence(this);
    const auto gap = static_cast<float>(leftOffsetX);
    float x = gap;
    // With a gap of 20 and buttons 88 wide, the four go to x 20, 128, 236 and 344.
    for (int i = 0; i < std::ssize(buttons); ++i, x += buttonSize.x + gap)
        m_fan.Insert(0, Tween::AnchoredMoveX(buttons[i], out ? x : 0, kFanSeconds))
            .Insert(0, FadeButton(i, out ? 1 : 0, kFanSeconds));
    return buttons.empty() ? 0 : kFanSeconds;
}

void PauseMenu::StopFanning() {
    StopAllRoutines();
    m_fan.Kill();
    // A stopped routine never reaches its own reset, and the button would stay faded.
    SetAnimating(false);
}

Tween PauseMenu::FadeButton(int index, float fadeFactor, float duration) {
    return Tween::Sequence(this)
        .Append(Tween::Fade(buttons.at(index)->Get<Image>(), fadeFactor, duration))
        .Join(Tween::Fade(buttonImages.at(index), fadeFactor, duration));
}
