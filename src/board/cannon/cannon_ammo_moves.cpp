// The part of CannonAmmo that moves balls: reloads, swaps, boosters from the bar and rewards flying in.
#include "board/cannon/cannon_ammo.h"

#include "board/view/base_ball_view.h"
#include "board/view/board_spawner.h"
#include "core/array_extensions.h"
#include "core/utils.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Zorvik::Cannon {
namespace {

constexpr float kShiftBulge = 3;
constexpr float kComboBulge = 2;
constexpr float kComboFlightSeconds = 1;

// A chest's reward rises, shows itself large, and then travels to its place.
constexpr Vec2 kRewardRise{0, 5};
constexpr float kRewardScale = 1.5f;
constexpr float kRiseSeconds = 0.3f;
constexpr float kShowSeconds = 0.6f;
constexpr float kTravelSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kFadeSeconds = 0.2f;

// The point beside the middle of a line: to its left for a positive `bulge`.
Vec2 Beside(Vec2 from, Vec2 to, float bulge) {
    const Vec2 line = to - from;
    // Turning the line (x, y) into (-y, x) gives its left side: from (0, 0) to (4, 0), a bulge of
    // 3 yields (2, 3).
    return (from + to) / 2.0f + Engine::Normalized({-line.y, line.x}) * bulge;
}

// The rise lasts until 0.3 seconds and the pause until 0.9; the travel then ends at 1.5 and the
// shrinking at 1.3. The caller supplies `scale` because a ball scales itself through DoScale and
// an icon through a tween.
Tween RewardFlight(const Engine::Object& owner, Node& node, Vec2 toLocalPosition,
                   const std::function<Tween(float scale, float seconds)>& scale) {
    return Tween::Sequence(owner)
        .Append(Tween::LocalMove(node, node.LocalPosition() + kRewardRise, kRiseSeconds))
        .Join(scale(kRewardScale, kRiseSeconds))
        .AppendInterval(kShowSeconds)
        .Append(Tween::LocalMove(node, toLocalPosition, kTravelSeconds))
        .Join(scale(1, kShrinkSeconds));
}

} // namespace

void CannonAmmo::Reload() {
    // Reward flights set RELOADING as well, so no reload can start while a booster is on its way
    // to the cannon.
    if (m_state != AmmoState::RELOADING)
        StartRoutine(DoReload());
}

Routine CannonAmmo::DoReload() {
    const float half = HalfReloadDuration();
    BeginShift();
    // The shot ball is let go without despawning it. The backup under a bought booster is given
    // back, as there is nothing left to exchange it for.
    m_slots[0].ball = nullptr;
    Discard(m_slots[0].backup);
    co_await Seconds{half};

    // The new ball waits in the free slot 0, and the rotation at the end takes it to the back.
    m_slots[0].ball = SpawnBall(TakeNextBallType(), LocalSlotPosition(SlotCount() - 1), true, false);
    m_slots[0].usage = BallUsageType::NORMAL;
    // With two slots and one move left, the new ball has no move to stand for. It stays at scale 0
    // until EndShift, and UpdateBallInventory then hides it.
    if (ballAmount >= SlotCount())
        LoadedBall()->DoScale(Vec2{1}, half);
    SortForArrival();
    co_await Seconds{half};

    EndShift();
    // Must follow EndShift: during a shift this call would do no more than set the stale flag.
    UpdateBallInventory();
    AnnounceLoadedBall();
}

void CannonAmmo::SwapAmmo() {
    // With a single move left the queued ball is hidden, so there is nothing to swap with.
    if (m_state != AmmoState::RELOADING && ballAmount > 1)
        StartRoutine(DoSwapAmmo());
}

Routine CannonAmmo::DoSwapAmmo() {
    const float half = HalfReloadDuration();
    BeginShift();
    LoadedBall()->DoScale(Vec2{0}, half);
    co_await Seconds{half};

    // The loaded ball does not travel like the others. It shrinks away, jumps to the last place
    // while at scale 0, and grows again there.
    LoadedBall()->GetNode().SetLocalPosition(LocalSlotPosition(SlotCount() - 1));
    LoadedBall()->DoScale(Vec2{1}, half);
    SortForArrival();
    co_await Seconds{half};

    EndShift();
    // A swap uses up no move, so the row needs fitting only if a change was asked for on the way.
    if (m_isInventoryStale)
        UpdateBallInventory();
    AnnounceLoadedBall();
}

void CannonAmmo::BeginShift() {
    m_state = AmmoState::RELOADING;
    // Kept apart from the state, because a reward flight also sets RELOADING but leaves the order
    // of the slots alone.
    m_isShifting = true;
    for (int slot = 1; slot < SlotCount(); ++slot) {
        SortAsSlot(m_slots[slot].ball, slot);
        // The balls set out now, but the slots keep their old order until EndShift. Slot 1 curves
        // to one side and the slot behind it to the other.
        MoveCurve(m_slots[slot].ball, m_ammoPositions[slot - 1]->Position(), slot == 1);
    }
}

void CannonAmmo::SortForArrival() {
    // Gives each ball the layer of the place it is about to reach: with three slots, 0 takes the
    // layer of 2, 1 that of 0, and 2 that of 1.
    for (int slot = 0; slot < SlotCount(); ++slot)
        SortAsSlot(m_slots[slot].ball, (slot + SlotCount() - 1) % SlotCount());
}

void CannonAmmo::EndShift() {
    // Whole slots rotate, so a ball's backup and usage go with it.
    ArrayExtensions::ShiftArrayRightToLeft(m_slots);
    // Cleared before the colour check, which would otherwise put itself off again.
    m_isShifting = false;
    if (m_areColorsStale)
        HandleValidColorBallInQueue();
    // Comes after the colour check, because that may have put a new ball in the cannon.
    LoadedBall()->ConfigureBallInCannon();
    for (const Slot& slot : m_slots)
        slot.ball->GetNode().SetLocalScale(1);
}

void CannonAmmo::AnnounceLoadedBall() {
    onLoadedBall(LoadedBall()->Stats());
    onAmmoChanged();
    // Set last, so a listener that calls Reload or SwapAmmo from either signal is still refused.
    m_state = AmmoState::AVAILABLE;
}

void CannonAmmo::MoveCurve(Ref<BaseBallView> ballView, Vec2 toPosition, bool isClockwise) {
    StartRoutine(DoMoveCurve(ballView, toPosition, isClockwise));
}

Routine CannonAmmo::DoMoveCurve(Ref<BaseBallView> ballView, Vec2 toPosition, bool isClockwise) {
    const Ref<Node> node = ballView->GetNode();
    const Ref<Node> parent = node->Parent();
    const Vec2 from = node->Position();
    const Vec2 control = Beside(from, toPosition, isClockwise ? kShiftBulge : -kShiftBulge);
    const float duration = 2 * HalfReloadDuration();

    bool hasSparkled = false;
    for (float time = 0; time <= duration;) {
        node->SetPosition(Utils::QuadraticCurve(from, control, toPosition, reloadBallCurve.Evaluate(time / duration)));
        // The exchange runs only once half the time has passed, so the effect plays a single time
        // per curve.
        if (time >= duration / 2 && !std::exchange(hasSparkled, true))
            PlaySwitchFX();
        time += Engine::Time::Delta();
        co_await NextFrame{};
        // The curve outlasts a reload by a frame or two, in which its ball can go back to the pool.
        if (!node || node->Parent() != parent)
            co_return;
    }
    // The last step in the loop can stop short of the end, so the ball is put exactly on its
    // target.
    node->SetPosition(toPosition).SetParent(GetNode());
}

void CannonAmmo::PlaySwitchFX() {
    if (ballAmount >= kNormalSlots)
        switchFxArray.front()->Play();
}

void CannonAmmo::UseBooster(BallType ballType) {
    // A bought booster is a toggle: the first call stores the normal ball as the backup, and the
    // next one brings it back, whatever `ballType` is passed. A rewarded booster cannot be taken
    // out.
    Slot& slot = m_slots[0];
    // The cannon is empty while its shot flies.
    if (m_state == AmmoState::RELOADING || slot.usage == BallUsageType::REWARD || !slot.ball)
        return;

    if (slot.usage == BallUsageType::NORMAL) {
        slot.backup = slot.ball;
        slot.backup->GetNode().SetActive(false);
        slot.ball = SpawnBall(ballType, {}, true, false);
        slot.ball->GetNode().SetLocalScale(1);
        slot.ball->ConfigureBallInCannon();
        slot.usage = BallUsageType::BUY;
    } else {
        Discard(slot.ball);
        slot.ball = std::exchange(slot.backup, nullptr);
        slot.ball->GetNode().SetActive(true);
        slot.usage = BallUsageType::NORMAL;
    }
    onAmmoChanged();
}

void CannonAmmo::UseSwap3Balls() {
    // Set before the resize: if a shift puts that off, UpdateBallInventory relies on this flag to
    // add the third slot later.
    m_usingSwap3Balls = true;
    extendBox->SetActive(true);
    ResizeBallQueue(kExtendedSlots);
}

void CannonAmmo::RewardBoosterByCombo(Ref<BaseBallView> booster, Action onBallRewarded) {
    if (!booster) {
        Invoke(onBallRewarded);
        return;
    }

    // Keeps reloads, swaps and UseBooster out until the booster has landed.
    m_state = AmmoState::RELOADING;
    Discard(m_slots[0].ball);
    Discard(m_slots[0].backup);
    m_slots[0] = {booster, nullptr, BallUsageType::REWARD};

    // Reparented first, because the path below is built from the local position and ends at this
    // node's origin.
    Node& node = booster->GetNode().SetParent(GetNode());
    const Vec2 muzzle{};
    Tween::LocalPath(node, {Beside(node.LocalPosition(), muzzle, -kComboBulge), muzzle}, kComboFlightSeconds,
                     PathType::CatmullRom)
        .OnComplete(this, [this, onBallRewarded] {
            ShowComboEffectWhenBallLoaded();
            LoadedBall()->ConfigureBallInCannon();
            // Set ahead of the callback, so a Reload made from it is accepted.
            m_state = AmmoState::AVAILABLE;
            Invoke(onBallRewarded);
            onAmmoChanged();
        });
}

void CannonAmmo::ShowComboEffectWhenBallLoaded() {
    BoardSpawner::Instance().PlayEffect(PrefabManager::RocketExploding, GetNode().Position());
}

void CannonAmmo::RewardLongAimBooster(Vec2 startPos, Vec2 toPos, Action onBallRewarded) {
    RewardIcon(PrefabManager::BoosterLongAim, startPos, toPos, onRewardedLongAim, std::move(onBallRewarded));
}

void CannonAmmo::RewardSwap3BallsBooster(Vec2 startPos, Vec2 toPos, Action onBallRewarded) {
    RewardIcon(PrefabManager::BoosterSwap3Balls, startPos, toPos, onRewardedSwap3Balls, std::move(onBallRewarded));
}

// `onRewarded` is captured by reference for the end of the flight, so it has to be a signal that
// lives as long as this object; both callers pass a member.
void CannonAmmo::RewardIcon(const std::string& prefabPath, Vec2 startPos, Vec2 toPos, Signal<Ref<Node>>& onRewarded,
                            Action onBallRewarded) {
    const Ref<Node> icon = BoardSpawner::Instance().SpawnOutsidePool(prefabPath, startPos);
    // The fade starts at 0.3 + 0.6 + 0.4 = 1.3 seconds and takes 0.2, so the icon vanishes just as
    // it arrives at 1.5.
    RewardFlight(*this, *icon, toPos, [&](float scale, float seconds) { return Tween::Scale(icon, scale, seconds); })
        .Insert(kRiseSeconds + kShowSeconds + kShrinkSeconds,
                Tween::Fade(icon->GetInChildren<SpriteRenderer>(), 0, kFadeSeconds))
        .OnComplete(this, [icon, &onRewarded, onBallRewarded] {
            BoardSpawner::Instance().Despawn(icon);
            onRewarded(icon);
            Invoke(onBallRewarded);
        });
}

void CannonAmmo::RewardBoosterByChest(BallType ballType, Vec2 pos, int /*ballLayerOrder*/, Action onBallRewarded) {
    m_state = AmmoState::RELOADING;
    CleanBackupBalls();
    Discard(m_slots[0].ball);

    const Ref<BaseBallView> ball = SpawnBall(ballType, pos, false, false);
    // The slot holds the booster from the start of its flight, so LoadedBall already returns it
    // while the state is RELOADING.
    m_slots[0] = {ball, nullptr, BallUsageType::REWARD};
    ball->ConfigureBallInTopUI();
    // SpawnBall left it at scale 0, and the flight has to start with a visible ball.
    ball->GetNode().SetLocalScale(1);

    // RewardFlight calls this lambda only while it builds the sequence, so it can capture by
    // reference. The completion lambda runs later and holds copies.
    RewardFlight(*this, ball->GetNode(), {}, [&](float scale, float seconds) {
        return ball->DoScale(Vec2{scale}, seconds);
    }).OnComplete(this, [this, ball, onBallRewarded] {
        ball->ConfigureBallInCannon();
        onRewardedBoosterByChest(ball->GetNode(), ball->Type());
        Invoke(onBallRewarded);
        onAmmoChanged();
        // Unlike the combo reward, this opens the cannon after the callbacks, so a Reload made
        // from one of them is refused.
        m_state = AmmoState::AVAILABLE;
    });
}

} // namespace Zorvik::Cannon
