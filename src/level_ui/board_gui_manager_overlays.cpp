// The short shows that interrupt a level, and the shadow that they share.
#include "level_ui/board_gui_manager.h"

#include "balls/ammo/change_ammo_text.h"
#include "balls/obstacles/pumpkin_animation.h"
#include "board/cannon/cannon_ammo.h"
#include "board/flow/game_manager.h"
#include "board/view/board_spawner.h"
#include "core/reply.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/feedback/highlight_score.h"
#include "level_ui/level_ui_order.h"
#include "level_ui/overlays/gui_bonus_bubbles.h"
#include "level_ui/overlays/gui_streak_reward_booster.h"
#include "level_ui/overlays/gui_ur_the_best.h"
#include "level_ui/overlays/unlock_chest.h"
#include "level_ui/overlays/win_message.h"

#include <algorithm>
#include <utility>

namespace {

// Works out at 0, as kOverlay is 1: over the bars at -20 and the flying icons at -10, and just
// under the overlay itself.
constexpr int kShadowOrder = LevelUiOrder::kOverlay - 1;
// On the board's own layer, just over the scenery.
constexpr int kRestingShadowOrder = 2;
constexpr float kOpacity = 0.5f;
constexpr float kWinOpacity = 0.6f;
constexpr float kPraiseOpacity = 0.8f;
constexpr float kQuickFadeSeconds = 0.1f;
constexpr float kSlowFadeSeconds = 0.3f;

constexpr float kPumpkinScale = 5;
constexpr float kPumpkinSeconds = 1.5f;
constexpr float kSlowMotion = 0.01f;
// Keeps the widest word of praise on the screen.
constexpr float kHighlightReach = 5;

template <class T>
Ref<T> SpawnAtOrigin(const char* path) {
    return BoardSpawner::Instance().SpawnOutsidePool(path).Get<T>();
}

// Takes the whole node away, not just the component that is passed in, so the caller's reference
// is of no use afterwards.
void Despawn(Ref<Engine::Component> overlay) {
    BoardSpawner::Instance().Despawn(overlay->GetNode());
}

// Waits for the length of the clip instead of a signal from the skeleton. This works because the
// template registered by RegisterMessage has started the clip "show" before the duration is read
// here.
Routine PlayMessage(const char* path) {
    const auto message = SpawnAtOrigin<Skeleton>(path);
    co_await Seconds{message->CurrentDuration()};
    Despawn(message);
}

} // namespace

// The node has to be active before the fade starts, because an earlier fade to 0 has switched it
// off.
void BoardGUIManager::ShowShadowBackground(int layerOrder, float opacity, bool isUILayer) {
    shadowBackground->GetNode().SetActive(true);
    DoFadeBackground(layerOrder, kQuickFadeSeconds, opacity, isUILayer);
}

// Switches nothing off itself. The node goes inactive only if `opacity` is 0; with another value
// the shadow stays up at that strength.
void BoardGUIManager::HideShadowBackground(int layerOrder, float duration, float opacity, bool isUILayer) {
    DoFadeBackground(layerOrder, duration, opacity, isUILayer);
}

// The layer and the order change at once and only the opacity is gradual, so a shadow that is
// already up jumps to its new depth before it fades.
void BoardGUIManager::DoFadeBackground(int layerOrder, float duration, float opacity, bool isUILayer) {
    shadowCanvas->SetSortingLayer(isUILayer ? Engine::SortingLayer::UI : Engine::SortingLayer::Default);
    shadowCanvas->SetSortingOrder(layerOrder);
    Tween::Fade(shadowBackground, opacity, duration).OnComplete(this, [this, opacity] {
        // Tests the target that was asked for, not the animated value, so the exact comparison
        // with 0 holds for callers that pass 0.
        if (opacity == 0)
            shadowBackground->GetNode().SetActive(false);
    });
}

// Moves the shadow off the UI layer first, so the last tenth of a second of darkness lies among
// the board's own sprites and not over the interface.
void BoardGUIManager::DropShadow() {
    HideShadowBackground(kRestingShadowOrder, kQuickFadeSeconds, 0, false);
}

void BoardGUIManager::ShowReadyGoMessage(Action onFinish) {
    StartRoutine(DoShowReadyGoMessage(std::move(onFinish)));
}

// Takes the callback by value, as the routines here do with their arguments, because the caller's
// own copy may be gone when a suspended routine resumes. The closing fade is not awaited:
// `onFinish` runs while the shadow still has 0.3 seconds to go.
Routine BoardGUIManager::DoShowReadyGoMessage(Action onFinish) {
    ShowShadowBackground(kShadowOrder, kOpacity, true);
    co_await PlayMessage(PrefabManager::ReadyGoAnimation);
    HideShadowBackground(kShadowOrder, kSlowFadeSeconds, 0, true);
    Invoke(onFinish);
}

void BoardGUIManager::ShowUnlockChest(BallType boosterType, Action onComplete) {
    StartRoutine(DoShowUnlockChest(boosterType, std::move(onComplete)));
}

Routine BoardGUIManager::DoShowUnlockChest(BallType boosterType, Action onComplete) {
    const auto chest = SpawnAtOrigin<UnlockChest>(PrefabManager::UnlockChestAnimation);
    // The reply carries a position, but only its arrival matters here: no reward is given before
    // the chest has answered.
    const Reply<Vec2> opened;
    chest->OpenChest(opened);
    co_await opened;

    const Reply<> rewarded;
    // Long aim and swap pass the position of their own entry on the booster bar; the other types
    // go through RewardBoosterByChest without one. Whichever branch runs has to answer `rewarded`,
    // or the routine never gets past the wait below.
    if (boosterType == BallType::BoosterLongAim)
        m_Ammo->RewardLongAimBooster({}, boosterBar->longAimBooster->GetNode().Position(), rewarded);
    else if (boosterType == BallType::BoosterSwap3Balls)
        m_Ammo->RewardSwap3BallsBooster({}, boosterBar->swap3BallsBooster->GetNode().Position(), rewarded);
    else
        m_Ammo->RewardBoosterByChest(boosterType, {}, 0, rewarded);
    co_await rewarded;

    DropShadow();
    Invoke(onComplete);
    Despawn(chest);
}

void BoardGUIManager::ShowStreakBoosterReward(std::vector<EventRewardData> rewards, Action onFinish) {
    StartRoutine(DoShowStreakBoosterReward(std::move(rewards), std::move(onFinish)));
}

// One shadow covers both shows. It goes up before the streak message and stays until the banner
// has gone, so the board does not flash bright between them.
Routine BoardGUIManager::DoShowStreakBoosterReward(std::vector<EventRewardData> rewards, Action onFinish) {
    ShowShadowBackground(kShadowOrder, kOpacity, true);
    co_await PlayMessage(PrefabManager::StreakAnimation);

    const auto banner = SpawnAtOrigin<GUIStreakRewardBooster>(PrefabManager::StreakBoosterReward);
    const Reply<> shown;
    // The banner takes over the rewards here, so `rewards` must not be read after this line.
    banner->Configure(std::move(rewards), shown);
    co_await shown;

    Despawn(banner);
    HideShadowBackground(kShadowOrder, kSlowFadeSeconds, 0, true);
    Invoke(onFinish);
}

void BoardGUIManager::ShowBonusMoves(int ballAmount, Action onComplete) {
    StartRoutine(DoShowBonusMoves(ballAmount, std::move(onComplete)));
}

// Nothing moves on until the banner answers `shown`. The shadow then drops to the board's layer,
// where the streak reward instead lets it fade slowly on the UI layer.
Routine BoardGUIManager::DoShowBonusMoves(int ballAmount, Action onComplete) {
    ShowShadowBackground(kShadowOrder, kOpacity, true);
    const auto banner = SpawnAtOrigin<GUIBonusBubbles>(PrefabManager::BonusBubbles);
    const Reply<> shown;
    banner->Configure(ballAmount, shown);
    co_await shown;

    DropShadow();
    Despawn(banner);
    Invoke(onComplete);
}

// The member is set before the routine starts, because the routine reads the pumpkin from there
// and DespawnDeathBubbleAnimation later clears it.
void BoardGUIManager::AnimateDeathBubble(Ref<PumpkinAnimation> animation, Action onComplete) {
    m_DeathBubbleAnimation = animation;
    StartRoutine(DoAnimateDeathBubble(std::move(onComplete)));
}

// With kDeathBubble at 2 the shadow lies at 1 and the pumpkin right above it. Growing to scale 5
// and moving to the origin are joined, so both take the same 1.5 seconds, and the death animation
// starts only after them.
Routine BoardGUIManager::DoAnimateDeathBubble(Action onComplete) {
    ShowShadowBackground(LevelUiOrder::kDeathBubble - 1, kOpacity, true);
    const Ref<PumpkinAnimation> pumpkin = m_DeathBubbleAnimation;
    pumpkin->ConfigureSortingOrder(LevelUiOrder::kDeathBubble, true);
    co_await Tween::Sequence(this)
        .Append(Tween::Scale(pumpkin->GetNode(), kPumpkinScale, kPumpkinSeconds))
        .Join(Tween::Move(pumpkin->GetNode(), {}, kPumpkinSeconds));

    const Reply<> laughed;
    pumpkin->AnimateDeath(laughed);
    co_await laughed;

    DespawnDeathBubbleAnimation();
    DropShadow();
    Invoke(onComplete);
}

void BoardGUIManager::DespawnDeathBubbleAnimation() {
    // The member is emptied before the node goes, so a second call finds nothing and does no harm.
    if (m_DeathBubbleAnimation)
        Despawn(std::exchange(m_DeathBubbleAnimation, nullptr));
}

void BoardGUIManager::ShowSplashWinMessage(BallType targetBallType, Action onFinish) {
    StartRoutine(DoShowSplashWinMessage(targetBallType, std::move(onFinish)));
}

// No reference to the message is kept: the routine waits for its reply and then deals only with
// the shadow and the callback.
Routine BoardGUIManager::DoShowSplashWinMessage(BallType targetBallType, Action onFinish) {
    ShowShadowBackground(kShadowOrder, kWinOpacity, true);
    const Reply<> shown;
    SpawnAtOrigin<WinMessage>(PrefabManager::WinSplashMessageAnimation)->Show(targetBallType, shown);
    co_await shown;

    DropShadow();
    Invoke(onFinish);
}

void BoardGUIManager::ShowYouAreTheBest() {
    StartRoutine(DoShowYouAreTheBest());
}

// The slowdown is awaited, so play is almost still before the shadow rises to order 3, one below
// the praise. Normal speed comes back only after `shown` is answered, and that change is not
// awaited: time picks up while the shadow fades.
Routine BoardGUIManager::DoShowYouAreTheBest() {
    const Ref<Zorvik::GameManager> game = Zorvik::GameManager::s_Instance();
    const Reply<> slowed;
    game->EaseTimeScale(kSlowMotion, slowed);
    co_await slowed;

    ShowShadowBackground(LevelUiOrder::kPraise - 1, kPraiseOpacity, true);
    const auto praise = SpawnAtOrigin<GUIUrTheBest>(PrefabManager::YouAreTheBestAnimation);
    const Reply<> shown;
    praise->Show(shown);
    co_await shown;

    game->EaseTimeScale(1);
    DropShadow();
    Despawn(praise);
}

void BoardGUIManager::ShowHighlightScore(float score, Vec2 position, float waitDuration) {
    StartRoutine(DoShowHighlightScore(score, position, waitDuration));
}

Routine BoardGUIManager::DoShowHighlightScore(float score, Vec2 position, float waitDuration) {
    co_await Seconds{waitDuration};
    // Only the sideways position of the shot is kept, and within limits: x = 7.2 becomes 5 and x =
    // -3 stays, while the height is set to 0 whatever it was.
    const Vec2 place{std::clamp(position.x, -kHighlightReach, kHighlightReach), 0};
    BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::HighlightScore, place).Get<HighlightScore>()->Show(score);
}

void BoardGUIManager::ShowChangeAmmoText(const EventRewardData& reward, Vec2 pos) {
    // Only the amount is taken from the reward.
    ChangeAmmoText::Spawn(reward.amount, {}, pos, ChangeAmmoText::kSortingOrder, {});
}
