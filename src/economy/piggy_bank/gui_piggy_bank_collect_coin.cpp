/*
 * Shows the coins of each star going into the piggy bank, separately from the step that really
 * puts them there. Configure notes the content before the win, fills the bank and writes the new
 * total. Animate then replays the same sums star by star through DoAnimate, starting from the
 * noted content, without touching the bank. Callers can follow the progress through
 * AnimationState, which becomes COMPLETED at once when no bank is open or no star was won.
 */
#include "economy/piggy_bank/gui_piggy_bank_collect_coin.h"

#include "core/audio/sound_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/saturating.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "economy/widgets/economy_kit.h"
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

namespace {

constexpr float kShadeAlpha = 0.4f;
constexpr float kShadeSeconds = 0.2f;
constexpr float kBeatSeconds = 0.2f;
constexpr float kStarSeconds = 1.4f;
constexpr float kTotalGrowSeconds = 0.5f;
constexpr float kTotalStaySeconds = 1;
constexpr EconomyKit::Rise kPlusRise{0.2f, 0.9f, 0.3f};
// Over the stars and the score of the win popup, whose panel is centred on the screen.
constexpr Vec2 kStage{0, 170};

PiggyBankConfigures& Bank() {
    return RemoteConfigManager::Instance().PiggyBank();
}

} // namespace

GUIPiggyBankCollectCoin& GUIPiggyBankCollectCoin::Build(Node& parent) {
    Node& root = parent.AddChild("Piggy Bank").SetActive(false);
    auto& widget = root.Add<GUIPiggyBankCollectCoin>();
    widget.backgroundImage = Kit::Shadow(root, 0);
    // The bank sits where the stars were won, so the event rows and the buttons stay in sight while it fills.
    Node& stage = Kit::Group(root, "Stage", kStage);
    widget.piggyBankAnimation = EconomyKit::Figure(stage, "piggy_bank", {}, 0.9f);
    widget.plusCoinText = Kit::Number(Kit::Group(stage, "Plus", {175, 30}), {}, {}, 76, 260);

    const Kit::CounterParts total = Kit::CoinPlate(stage, {0, -125}, {270, 88});
    widget.collectedCoinTrans = total.node;
    widget.collectedCoinText = total.text;
    return widget;
}

void GUIPiggyBankCollectCoin::Configure(int collectedStarAmount) {
    m_collectedStarAmount = collectedStarAmount;
    const bool fills = collectedStarAmount > 0;
    // Must be read before Fill. Read afterwards, it would already include the new coins, and the
    // replay would add them a second time.
    m_oldProgressCoin = fills ? Bank().Content() : 0;
    Bank().Fill(collectedStarAmount);
    collectedCoinText->SetText(std::to_string(fills ? Bank().Content() : 0));
    PrepareView();
}

// Run by Configure and again by Animate, so that a repeated show starts from the same hidden view
// as the first.
void GUIPiggyBankCollectCoin::PrepareView() {
    piggyBankAnimation->GetNode().SetActive(false);
    collectedCoinTrans->SetLocalScale(0);
    collectedCoinText->GetNode().SetLocalScale(0);
    plusCoinText->GetNode().SetLocalScale(0);
    backgroundImage->SetRaycastTarget(false).SetAlpha(0);
}

void GUIPiggyBankCollectCoin::Animate() {
    if (!Bank().IsOpen() || m_collectedStarAmount == 0) {
        m_state = State::COMPLETED;
        return;
    }
    m_state = State::ANIMATING;
    PrepareView();
    StartRoutine(DoAnimate());
}

Routine GUIPiggyBankCollectCoin::DoAnimate() {
    // A copy, so that the rewards and the capacity stay the same through all the waits below, even
    // if another bank becomes active meanwhile. Animate has checked that a bank is there.
    const PiggyBank_Data bank = *Bank().currentData;
    Tween::Fade(backgroundImage->SetRaycastTarget(true), kShadeAlpha, kShadeSeconds);
    piggyBankAnimation->GetNode().SetActive(true);
    piggyBankAnimation->SetToSetupPose();
    co_await Seconds{piggyBankAnimation->Play(appearAnimation)};
    piggyBankAnimation->Play(idleAnimation, true);
    co_await Seconds{kBeatSeconds};

    int content = m_oldProgressCoin;
    for (int star = 1; star <= m_collectedStarAmount; ++star) {
        const int coins = bank.GetCoinByCollectedStars(star);
        // This sum is not capped as in Fill, because it only decides what each star shows. With a
        // capacity of 100, an old content of 80 and stars worth 10 and 15, the first reaches 90
        // and shows "+10", the second reaches 105 and shows "Full". Landing exactly on 100 shows
        // "Full" too.
        content = Saturating::Add(content, coins);
        ShowCoinsOfStar(coins, content < bank.feeBankCapacity);
        co_await Seconds{kStarSeconds};
    }

    piggyBankAnimation->Play(idleAnimation, true);
    Tween::Scale(collectedCoinTrans, 1, kTotalGrowSeconds);
    co_await Seconds{kBeatSeconds};
    // The number starts growing one beat after its plate, so the plate is seen first.
    Tween::Scale(collectedCoinText->GetNode(), 1, kTotalGrowSeconds);
    co_await Seconds{kTotalStaySeconds};

    Tween::Scale(collectedCoinTrans, 0, kTotalGrowSeconds);
    co_await Seconds{piggyBankAnimation->Play(disappearAnimation)};
    Tween::Fade(backgroundImage, 0, kShadeSeconds);
    co_await Seconds{kShadeSeconds};
    // The popup's buttons answer from here on, so the faded shade no longer stands in front of them.
    backgroundImage->SetRaycastTarget(false);
    m_state = State::COMPLETED;
}

void GUIPiggyBankCollectCoin::ShowCoinsOfStar(int coins, bool fits) {
    piggyBankAnimation->Play(fits ? gotCoinAnimation : gotCoinFullAnimation);
    SoundManager::Instance().PlayGotComboUp();
    plusCoinText->SetText(fits ? fmt::format("+{}", coins) : "Full");
    EconomyKit::RiseAndVanish(plusCoinText->GetNode().At(0, 0).SetLocalScale(0), kPlusRise);
}
