/*
 * Keeps a row of slots headed by the cannon, fills them from the level's preset lists and then
 * with random colours, and counts the shots left. Init must run first, as it fetches the level
 * data and the settings; SpawnBallQueue then fills the slots that it made. While a reload or a
 * swap moves the balls, changes to the row are only noted in flags, and the end of the move
 * carries them out.
 */
#include "board/cannon/cannon_ammo.h"

#include "board/flow/game_manager.h"
#include "board/level/level_data.h"
#include "board/model/balls_configure.h"
#include "board/settings/board_constants.h"
#include "board/settings/game_configures.h"
#include "board/turn/board_manager.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_spawner.h"
#include "core/array_extensions.h"
#include "core/utils.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"

#include <stdexcept>

namespace Zorvik::Cannon {

namespace {

// A win fires the balls left over one by one, so a level or a remote text must not be able to grant millions.
int Holdable(std::int64_t balls) {
    constexpr std::int64_t kMostBalls = 999;
    // Clamped while still 64 bits wide, so a huge sum cannot wrap when it becomes an int:
    // 5,000,000,000 gives 999, and -3 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(balls, 0, kMostBalls));
}

} // namespace

void CannonAmmo::Init(GameManager& manager) {
    m_state = AmmoState::AVAILABLE;
    m_levelData = manager.Board()->GetLevelData();
    m_ballsConfigure = &manager.GetBallConfigures();
    m_GameConfigures = &manager.GetGameConfigures();

    m_preloadColorBallQueue.clear();
    // Level entries count colours from 1. An entry of 3 becomes colour 2, while 0 becomes -1,
    // which GetRandomColorBall takes as a request for a random draw.
    for (const int entry : m_levelData->ballColorsInQueue)
        m_preloadColorBallQueue.push_back(entry - 1);
    m_preloadBoosterQueue.assign(m_levelData->preloadBoosterBallType.begin(),
                                 m_levelData->preloadBoosterBallType.end());
    ConfigureColorProbability();

    m_slots.assign(kNormalSlots, {});
    m_usingSwap3Balls = false;
    ballAmount = Holdable(m_levelData->availableBallAmount);
    extendBox->SetActive(false);
    UpdateBallAmount();
    ConfigureReloadButton();
    ConfigureSwitchFX();
}

void CannonAmmo::SpawnBallQueue() {
    for (int slot = 0; slot < SlotCount(); ++slot)
        FillSlot(slot);
}

Ref<BaseBallView> CannonAmmo::SpawnBall(BallType ballType, Vec2 pos, bool isLocalPos, bool usingScaleAnimation) {
    const int subtype = ballType == BallType::ColorBall ? GetRandomColorBall() : 0;
    const BallStats* stats = m_ballsConfigure->GetBallByType(ballType, subtype, ShieldType::None);
    if (!stats)
        throw std::runtime_error("The cannon cannot load a " + ToString(ballType));

    BaseBallView& ball = BoardSpawner::Instance().SpawnBall(*stats, pos, GetNode());
    // A local position only has meaning under the parent, so it is applied after the spawn.
    if (isLocalPos)
        ball.GetNode().SetLocalPosition(pos);
    // Without the animation the ball stays at scale 0, and the caller has to scale it, as DoReload
    // and UseBooster do.
    ball.GetNode().SetLocalScale(0);
    if (usingScaleAnimation)
        ball.DoScale(Vec2{1}, HalfReloadDuration());
    ball.ConfigureBallInQueue();
    return ball;
}

int CannonAmmo::CountBoughtInQueue(BallType ballType) const {
    // Slot 0 is left out, since UseBooster can still exchange a bought booster there for its
    // backup.
    return static_cast<int>(std::count_if(m_slots.begin() + 1, m_slots.end(), [ballType](const Slot& slot) {
        return slot.usage == BallUsageType::BUY && slot.ball && slot.ball->Type() == ballType;
    }));
}

int CannonAmmo::GetRandomColorBall() {
    const std::vector<int>& colors = m_levelData->colorIndexArray;
    if (colors.empty())
        return 0;

    // Each call uses up one preset. A preset colour is returned even if the board no longer has
    // it; a negative one falls through to the draw.
    if (!m_preloadColorBallQueue.empty()) {
        const int preset = m_preloadColorBallQueue.front();
        m_preloadColorBallQueue.pop_front();
        if (preset >= 0)
            return preset;
    }

    float sum = 0;
    for (const ColorProbability& entry : m_colorProbArray)
        sum += entry.probability;
    // The draw is scaled by the sum, so the weights need not add up to 1. With weights 0.2, 0.5
    // and 0.3, a draw of 0.6 passes the first, leaves 0.4 and lands on the second.
    float draw = sum * Engine::Random::Value();
    for (const ColorProbability& entry : m_colorProbArray) {
        // The weights date from the last scan, and the board may have lost colours since.
        if (draw <= entry.probability)
            return entry.colorIndex < std::ssize(colors) ? colors[entry.colorIndex]
                                                         : Engine::Random::Generator().Pick(colors);
        draw -= entry.probability;
    }
    // Reached when there are no weights, or when rounding leaves a small remainder after the last
    // one.
    return 0;
}

void CannonAmmo::UpdateColorProbability(const std::vector<int>& highPriorityColors) {
    const std::vector<int>& colors = m_levelData->colorIndexArray;
    const int count = static_cast<int>(colors.size());
    const float factor = m_GameConfigures->ProbabilityColorFactor();
    const float ordinary =
        Utils::CalculateEdgeBallColorProbability(count, static_cast<int>(highPriorityColors.size()), factor);

    m_colorProbArray.clear();
    for (int i = 0; i < count; ++i) {
        const bool isFavoured = ArrayExtensions::Contains(highPriorityColors, colors[i]);
        // A favoured colour weighs `factor` times as much as an ordinary one: 0.3 against 0.1 for
        // a factor of 3.
        m_colorProbArray.push_back({i, isFavoured ? ordinary * factor : ordinary});
    }
}

void CannonAmmo::HandleValidColorBallInQueue() {
    // A turn that pops nothing can be over before its reload is.
    m_areColorsStale = m_isShifting;
    // The slots are still in their old order and their balls are in motion, so EndShift calls this
    // method again once they have settled.
    if (m_isShifting)
        return;

    for (int slot = 0; slot < SlotCount(); ++slot) {
        Ref<BaseBallView>& ball = m_slots[slot].ball;
        if (!ball || ball->Type() != BallType::ColorBall ||
            ArrayExtensions::Contains(m_levelData->colorIndexArray, ball->Subtype()))
            continue;
        // Balls beyond the number of moves are hidden, and a replacement must not bring them back
        // into view.
        const bool wasShown = ball->GetNode().IsActiveSelf();
        Discard(ball);
        ball = SpawnBall(BallType::ColorBall, LocalSlotPosition(slot), true, true);
        ball->GetNode().SetActive(wasShown);
    }
}

void CannonAmmo::ResizeBallQueue(int count) {
    // `count` itself is not kept. UpdateBallInventory later works out the length again from the
    // ball count and the swap booster's flag.
    if (m_isShifting) {
        m_isInventoryStale = true;
        return;
    }
    while (SlotCount() > count) {
        Discard(m_slots.back().ball);
        Discard(m_slots.back().backup);
        m_slots.pop_back();
    }
    while (SlotCount() < count) {
        const int slot = SlotCount();
        m_slots.emplace_back();
        FillSlot(slot);
        SortAsSlot(m_slots[slot].ball, slot);
    }
}

void CannonAmmo::UpdateBallInventory() {
    m_isInventoryStale = m_isShifting;
    if (m_isShifting)
        return;

    // With one move left, slot 0 shows its ball and slot 1 hides it.
    for (int slot = 0; slot < SlotCount(); ++slot)
        if (const Ref<BaseBallView> ball = m_slots[slot].ball)
            ball->GetNode().SetActive(ballAmount > slot);

    if (ballAmount <= 0) {
        m_state = AmmoState::EMPTY;
        return;
    }
    // Only EMPTY is lifted. A reload calls this method before it has finished, and its RELOADING
    // must last until AnnounceLoadedBall.
    if (m_state == AmmoState::EMPTY)
        m_state = AmmoState::AVAILABLE;

    // With three slots and two balls left, the row shrinks to two.
    if (ballAmount > 1 && ballAmount < SlotCount())
        ResizeBallQueue(kNormalSlots);
    else if (m_usingSwap3Balls && ballAmount >= SlotCount())
        ResizeBallQueue(kExtendedSlots);
}

void CannonAmmo::AddBalls(int balls) {
    ballAmount = Holdable(std::int64_t{ballAmount} + balls);
    UpdateBallAmount();
    UpdateBallInventory();
    onAmmoChanged();
}

void CannonAmmo::RemoveBalls(int balls) {
    // The queue on screen does not follow at once; a reload brings it into line at its end through
    // UpdateBallInventory.
    ballAmount = std::max(0, ballAmount - balls);
    UpdateBallAmount();
    onAmmoChanged();
}

void CannonAmmo::UpdateBallAmount() {
    ballAmountText->SetText(std::to_string(ballAmount));
}

void CannonAmmo::HideAllBalls() {
    for (const Slot& slot : m_slots)
        if (slot.ball)
            slot.ball->DoScale(Vec2{0}, HalfReloadDuration());
}

void CannonAmmo::CleanBackupBalls() {
    for (Slot& slot : m_slots)
        Discard(slot.backup);
}

void CannonAmmo::Discard(Ref<BaseBallView>& ball) {
    // The slot is emptied before the ball despawns, so it does not go on pointing at a ball that
    // has been given back. An empty slot is left alone.
    if (const Ref<BaseBallView> leaving = std::exchange(ball, nullptr))
        leaving->Despawn();
}

void CannonAmmo::SortAsSlot(Ref<BaseBallView> ball, int slot) {
    using namespace LayerOrderContants;
    // One entry for each slot of the extended row; `at` throws for a slot beyond them.
    static constexpr std::array kBallLayerOrders{BALL_IN_CANON, BALL_IN_QUEUE, BALL_IN_EXTEND_BOX};
    ball->ConfigureBallSortingOrder(kBallLayerOrders.at(slot), false);
}

float CannonAmmo::HalfReloadDuration() const {
    return m_GameConfigures->ReloadBallDuration() / 2;
}

Vec2 CannonAmmo::LocalSlotPosition(int slot) const {
    return GetNode().ToLocal(m_ammoPositions.at(slot)->Position());
}

BallType CannonAmmo::TakeNextBallType() {
    if (m_preloadBoosterQueue.empty())
        return BallType::ColorBall;
    const BallType type = m_preloadBoosterQueue.front();
    m_preloadBoosterQueue.pop_front();
    return type;
}

void CannonAmmo::FillSlot(int slot) {
    const BallType type = TakeNextBallType();
    m_slots[slot].ball = SpawnBall(type, LocalSlotPosition(slot), true, true);
    // A preloaded booster counts as a reward, which stops UseBooster from exchanging it.
    m_slots[slot].usage = Utils::IsBoosterBall(type) ? BallUsageType::REWARD : BallUsageType::NORMAL;
}

// Now and then the arrows circle the basket, as a reminder that it can be tapped.
void CannonAmmo::ConfigureReloadButton() {
    constexpr float kRest = 3;
    constexpr float kSpin = 10;
    constexpr float kFade = 3;
    constexpr float kSpinDegrees = 540;

    const Ref<SpriteRenderer> arrows = reloadButtonTransform->Get<SpriteRenderer>();
    arrows->SetAlpha(0);
    // In each loop the arrows rest until second 3 and spin until 13, fading in from 3 to 6 and out
    // from 10 to 13.
    Tween::Sequence(this)
        .AppendInterval(kRest)
        .Append(Tween::Rotate(reloadButtonTransform, kSpinDegrees, kSpin))
        .Join(Tween::Fade(arrows, 1, kFade))
        .Insert(kRest + kSpin - kFade, Tween::Fade(arrows, 0, kFade))
        .SetLoops(Tween::kForever);
}

void CannonAmmo::ConfigureSwitchFX() {
    // Effect i belongs to slot i + 1. Adding on the left avoids the unsigned wrap that `size() -
    // 1` would give for an empty list.
    for (std::size_t i = 0; i < switchFxArray.size() && i + 1 < m_ammoPositions.size(); ++i)
        switchFxArray[i]->GetNode().SetPosition(m_ammoPositions[i + 1]->Position());
}

} // namespace Zorvik::Cannon
