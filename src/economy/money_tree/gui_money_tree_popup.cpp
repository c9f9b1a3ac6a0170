/*
 * Shows the state of the tree in force and lets the player harvest it. The popup keeps no copy of
 * that state: OnShow and Shake refresh it through ConfigureTexts, which asks MoneyTreeConfigures
 * each time. Shake harvests first, announces the change and redraws the texts, and plays the coins
 * only when something was granted. The idle figure comes back once the collect animation has
 * ended.
 */
#include "economy/money_tree/gui_money_tree_popup.h"

#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/money_tree/gui_money_tree_animation.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/savings_notices.h"
#include "economy/widgets/economy_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "events/widgets/event_countdown.h"

#include <fmt/format.h>

namespace {

constexpr Vec2 kShakeAt{0, -286};
// Measured from the shake button, which puts the hand at (170, -376).
constexpr Vec2 kHandOffset{170, -90};
constexpr float kHandScale = 0.35f;
constexpr float kHandGrowSeconds = 0.5f;
constexpr float kHandStaySeconds = 30;
constexpr EconomyKit::Rise kCoinRise{0.5f, 1, 0.5f};

MoneyTreeConfigures& Tree() {
    return RemoteConfigManager::Instance().MoneyTree();
}

bool CanCollect() {
    return Tree().GetState() == MoneyTree_State::CAN_COLLECT;
}

} // namespace

GUIMoneyTreePopup& GUIMoneyTreePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIMoneyTreePopup>(parent, Const::POPUP_MONEY_TREE,
                                                    {.title = Kit::Term("event_name_money_tree"), .size = {592, 800}});
    frame.close->onClick.Connect(&popup, &GUIMoneyTreePopup::Close);
    Skeleton& tree = EconomyKit::StagedFigure(frame.body, "money_tree", {0, 168});
    popup.characterAnimation = tree.GetNode().Add<GUIMoneyTreeAnimation>(tree);

    Node& status = Kit::Row(frame.body, {0, -40}, 24);
    popup.dayText = Kit::Label(Kit::Plate(status, "ui/plate", {}, {186, 58}).GetNode(), {}, {}, 32, 156);
    popup.timeGroup = EventCountdown::Build(status, {});
    popup.timeGroup->timeOverText = EconomyKit::kLastSecond;
    popup.descriptionText = Kit::Body(frame.body, {}, {0, -150}, {490, 120});

    popup.shakeButton = Kit::PillButton(frame.body, "shake", Kit::Term("tree_shake"), kShakeAt);
    popup.shakeButton->onClick.Connect(&popup, &GUIMoneyTreePopup::Shake);
    popup.m_hand = EconomyKit::Figure(frame.content, "hand", kShakeAt + kHandOffset).GetNode();
    popup.m_coinBurst = EconomyKit::CoinBurst(frame.content, {0, 200});
    popup.collectedCoinText = Kit::Number(Kit::Group(frame.content, "Harvest", {0, 60}), {}, {}, 88);
    return popup;
}

void GUIMoneyTreePopup::OnShow() {
    GUIBasePopup::OnShow();
    // Keeps the harvest text out of sight until a shake makes it rise.
    collectedCoinText->GetNode().SetLocalScale(0);
    ConfigureTexts();
    ConfigureAnimation();
}

void GUIMoneyTreePopup::ConfigureTexts() {
    const bool canCollect = CanCollect();
    shakeButton->SetInteractable(canCollect);
    dayText->SetText(fmt::format("Day {}/{}", Tree().GetCurrentDay(), Tree().GetLimitDay()));
    m_hand->SetActive(false);
    if (canCollect) {
        descriptionText->SetText("Collect gold from Money Tree today!");
        timeGroup->GetNode().SetActive(false);
        // The trial's progress is 0 until its first harvest, which sets it to at least 1. The hand
        // is thus a hint for a player who has yet to shake the tree in the trial.
        if (Tree().TrailModeProgress() == 0)
            StartRoutine(DoShowHand());
    } else {
        descriptionText->SetText("Comeback tomorrow and collect gold from Money Tree!");
        // SecondsToNextDay is a length, not a moment, so it can go with a UTC start although it is
        // counted to local midnight.
        timeGroup->Run(Zorvik::Utils::GetTimeUTCInSecond(), MoneyTreeConfigures::SecondsToNextDay(),
                       [] { SavingsNotices::Get().onMoneyTreeChanged(); });
    }
}

void GUIMoneyTreePopup::ConfigureAnimation() {
    characterAnimation->AnimateIdle(CanCollect());
}

Routine GUIMoneyTreePopup::DoShowHand() {
    Tween::Scale(m_hand->SetActive(true).SetLocalScale(0), kHandScale, kHandGrowSeconds);
    // The growth is not awaited, so these 30 seconds include it: the hand stands at full size for
    // about 29.5.
    co_await Seconds{kHandStaySeconds};
    m_hand->SetActive(false);
}

void GUIMoneyTreePopup::Shake() {
    // The period may have ended at midnight, with the popup open.
    const bool harvested = Tree().CollectMoney();
    // Announced even without a harvest, because CollectMoney may have ended a period before it
    // returned false.
    SavingsNotices::Get().onMoneyTreeChanged();
    // Must follow CollectMoney: it reads the new state and so disables the button after a harvest.
    ConfigureTexts();
    if (!harvested) {
        ConfigureAnimation();
        return;
    }

    SoundManager::Instance().PlayGotComboRewarded();
    m_coinBurst->Play();
    collectedCoinText->SetText(fmt::format("+{}", Tree().GetCoinAmount()));
    // Position and scale are reset first, so that a second rise does not start where the last one
    // ended.
    EconomyKit::RiseAndVanish(collectedCoinText->GetNode().At(0, 0).SetLocalScale(0), kCoinRise);
    // The callback comes only after two clips, when the popup may be gone, hence WhileAlive around
    // the captured this.
    characterAnimation->AnimateCollect(WhileAlive([this] { ConfigureAnimation(); }));
}
