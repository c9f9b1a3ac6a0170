/*
 * Pays the piggy bank out when the popup is configured, then plays the breaking purely as a show.
 * Open queues the popup only if Configure found a bank. OnShow resets the view and starts
 * DoAppear, which enables the button once the bank has popped up. A tap runs Collect and then
 * DoCollect, which ends by hiding the popup, and OnAnimationOutEnd invokes the stored callback.
 * The amount travels in m_collectedCoin, since the bank no longer holds it by the time the text is
 * written.
 */
#include "economy/piggy_bank/gui_piggy_bank_breaking.h"

#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "economy/savings_notices.h"
#include "economy/widgets/economy_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "ui/global/global_ui_manager.h"

#include <fmt/format.h>

namespace {

constexpr float kBankScale = 2;
constexpr float kPopSeconds = 0.3f;
// Shorter than the swing, so the old message has shrunk away before DoCollect reuses its node for
// the payout text.
constexpr float kVanishSeconds = 0.2f;
// From the tap until the mallet lands.
constexpr float kSwingSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kCoinStartScale = 1.5f;
constexpr EconomyKit::Rise kCoinRise{0.5f, 1, 0.3f};

void PopUp(Node& node, float scale = 1) {
    Tween::Scale(node, scale, kPopSeconds).SetEase(Ease::OutElastic);
}

} // namespace

GUIPiggyBankBreaking& GUIPiggyBankBreaking::Build(Node& parent) {
    auto& popup = CreateBare<GUIPiggyBankBreaking>(parent, Const::POPUP_BREAK_PIGGY_BANK);
    Node& content = *popup.popupContent;
    popup.GetNode().Get<Image>()->SetAlpha(0.88f);

    popup.animationTransform = Kit::Group(content, "Bank", {0, 40});
    popup.characterAnimation = EconomyKit::GlowingFigure(*popup.animationTransform, "piggy_bank", {}, 0.8f);
    popup.m_coinBurst = EconomyKit::CoinBurst(content, {});
    popup.collectedCoinText = Kit::Number(Kit::Group(content, "Coins", {0, 190}), {}, {}, 100, 600);
    popup.messageText = Kit::Heading(content, {}, {0, -290}, 56, 640);

    // A tap anywhere near the bank opens it.
    popup.openButton = Kit::Group(content, "open", {0, -40}, {720, 900}).Add<Button>();
    popup.openButton->onClick.Connect(&popup, &GUIPiggyBankBreaking::Collect);
    popup.cancelSelection = popup.defaultSelection = popup.openButton;
    return popup;
}

void GUIPiggyBankBreaking::Open(PopupAction action) {
    ScreenManager& manager = *GlobalUIManager::Instance().PopupManager();
    if (manager.GetScreenByName<GUIPiggyBankBreaking>(Const::POPUP_BREAK_PIGGY_BANK).Configure({}))
        manager.AddPopup(Const::POPUP_BREAK_PIGGY_BANK, action);
}

bool GUIPiggyBankBreaking::Configure(Action onClosed) {
    m_onAnimationOutEnd = std::move(onClosed);
    PiggyBankConfigures& bank = RemoteConfigManager::Instance().PiggyBank();
    if (!bank.IsOpen()) {
        HidePopup();
        return false;
    }
    // Break empties the bank as it pays, so configuring again before new stars come in would
    // replace this amount with 0.
    m_collectedCoin = bank.Break();
    // Raised after Break, so that listeners who read the bank now see it emptied.
    SavingsNotices::Get().onPiggyBankChanged();
    return true;
}

void GUIPiggyBankBreaking::OnShow() {
    GUIBasePopup::OnShow();
    // Stays off until DoAppear has finished the entrance; otherwise an early tap could start
    // DoCollect while the bank is still growing.
    openButton->SetInteractable(false);
    openButton->GetNode().SetLocalScale(0);
    messageText->SetText("Tap to open").GetNode().SetLocalScale(0);
    collectedCoinText->SetText(fmt::format("+{}", m_collectedCoin)).SetAlpha(0);
    characterAnimation->SetToSetupPose();
    StartRoutine(DoAppear());
}

Routine GUIPiggyBankBreaking::DoAppear() {
    PopUp(animationTransform->SetLocalScale(0), kBankScale);
    co_await Seconds{kPopSeconds};

    characterAnimation->Play(idleAnimation, true);
    openButton->SetInteractable(true);
    PopUp(openButton->GetNode());
    PopUp(messageText->GetNode());
}

void GUIPiggyBankBreaking::Collect() {
    // Turned off before the routine starts, so a second tap cannot run the breaking twice.
    openButton->SetInteractable(false);
    StartRoutine(DoCollect());
}

Routine GUIPiggyBankBreaking::DoCollect() {
    Tween::Scale(openButton->GetNode(), 0, kVanishSeconds);
    Tween::Scale(messageText->GetNode(), 0, kVanishSeconds);
    const float breakSeconds = characterAnimation->Play(breakAnimation);
    co_await Seconds{kSwingSeconds};

    SoundManager::Instance().PlayIceBreak();
    SoundManager::Instance().PlayGotComboRewarded();
    m_coinBurst->Play();
    PopUp(messageText->SetText(fmt::format("You got {} coins!", m_collectedCoin)).GetNode());
    collectedCoinText->SetAlpha(1);
    EconomyKit::RiseAndVanish(collectedCoinText->GetNode().At(0, 0).SetLocalScale(kCoinStartScale), kCoinRise);
    // The swing has already been waited out, so only the rest of the clip and the linger remain. A
    // clip of 1.5 seconds leaves 1.5 - 0.5 + 0.5 = 1.5 seconds here.
    co_await Seconds{breakSeconds - kSwingSeconds + kLingerSeconds};
    HidePopup();
}

void GUIPiggyBankBreaking::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    Invoke(m_onAnimationOutEnd);
}
