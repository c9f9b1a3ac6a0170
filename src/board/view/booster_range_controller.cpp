/*
 * Shows where a loaded booster would strike by laying reusable markers over grid cells. Show turns
 * the aimed hit into a landing cell, CellsInRange asks the board logic which cells the booster
 * reaches from there, and Mark places one marker on each. The markers wait inactive in
 * highlightBalls between aims, and m_drawing with m_currentBallIndex spares the work while the aim
 * stays on one cell. Configure fills the list beforehand, and HandleDestroy gives it up.
 */
#include "board/view/booster_range_controller.h"

#include "board/grid/board_logic.h"
#include "board/view/ball_colliders.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "board/view/board_templates.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kPulseScale = 0.9f;
// One way only: the ring shrinks to 0.9 in 0.45 s and grows back in as long, so a full pulse takes
// 0.9 s.
constexpr float kPulseSeconds = 0.45f;

std::vector<int> CellsInRange(BoardLogic& logic, BallType ballType, const Ref<BaseBallView>& loaded, int landing) {
    // An empty result is meaningful: Mark then switches every marker off.
    if (landing == BoardLogic::kNoCell)
        return {};
    switch (ballType) {
    case BallType::BoosterFireball:
        return logic.GetDamagedBallsInAreaExploding(landing, 0, false);
    case BallType::BoosterRocket:
        return logic.GetDamagedBallsInVerticalExploding(landing, 0, false);
    case BallType::BoosterLighting:
        return logic.GetDamagedBallsInHorizontalExploding(landing, 0, false);
    case BallType::BoosterRainbow:
        // The view is dereferenced here, so it must not be null for a rainbow; the other cases
        // leave it untouched.
        return logic.PreviewRainbowBooster(landing, *loaded);
    case BallType::BoosterLongAim:
        return {landing};
    default:
        return {};
    }
}

} // namespace

BoosterRangeHighlightEffect& BoosterRangeHighlightEffect::Build(Node& root) {
    Node& ring = root.AddChild("Ring");
    ring.Add<SpriteRenderer>("board/range_marker", kBoardEffectOrder);
    // The pulse runs on the child, which leaves the root's scale free for the ball art scale that
    // SpawnHighlightBall sets.
    Tween::Scale(ring, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);

    auto& effect = root.Add<BoosterRangeHighlightEffect>();
    effect.starEffect = root.AddChild("Stars").Add<ParticleSystem>("range_star", kBoardEffectOrder + 1);
    // Mark activates a marker before it knows about the stars, so activation alone must not start
    // them; Configure decides.
    effect.starEffect->SetPlayOnEnable(false);
    return effect;
}

void BoosterRangeHighlightEffect::Configure(bool canShowEffect) {
    if (canShowEffect)
        starEffect->Play();
    else
        starEffect->Stop();
}

void BoosterRangeHighlightEffect::OnDestroy() {
    starEffect->Clear();
}

void BoosterRangeController::Configure() {
    highlightBalls.clear();
    for (int i = 0; i < m_preSpawnBallAmount; ++i)
        highlightBalls.emplace_back(SpawnHighlightBall());
}

Node& BoosterRangeController::SpawnHighlightBall() {
    // As a child of the ball container the marker scrolls with the grid, and Mark can use grid
    // positions as local ones.
    return Engine::Templates::Instantiate(PrefabManager::BoosterHighlight, BoardSpawner::Instance().ballContainer)
        .SetLocalScale(BoardScaler::Instance().GetBallArtScale())
        .SetActive(false);
}

void BoosterRangeController::Show(BallType ballType, Ref<BaseBallView> loadedBallView,
                                  const Engine::RaycastHit& ballHit) {
    const Ref<BallCollider> collider = ballHit ? ballHit.GetNode().Get<BallCollider>() : nullptr;
    // A hit on a wall or on nothing keeps the markers from the last ball hit.
    if (!collider)
        return;

    BoardLogic& logic = BoardSpawner::Instance().Logic();
    const int landing =
        logic.GetBallIndexAfterShoot(collider->BallIndex(), ballHit.point, ballHit.GetNode().Position());
    // Aiming calls this repeatedly, so the range is worked out again only when the landing cell
    // changes. After Hide, m_drawing is false and the next call redraws even for the same cell.
    if (m_drawing && landing == m_currentBallIndex)
        return;
    m_drawing = true;
    m_currentBallIndex = landing;
    Mark(CellsInRange(logic, ballType, loadedBallView, landing));
}

void BoosterRangeController::Mark(const std::vector<int>& cells) {
    // The list grows to the largest range seen and keeps that size: 15 cells with 12 markers add
    // three.
    while (highlightBalls.size() < cells.size())
        highlightBalls.emplace_back(SpawnHighlightBall());

    for (std::size_t i = 0; i < highlightBalls.size(); ++i) {
        // Markers beyond the range are switched off in the same pass. With 12 markers and 5 cells,
        // 0 to 4 are shown and 5 to 11 hidden.
        Node& marker = highlightBalls[i]->SetActive(i < cells.size());
        if (i >= cells.size())
            continue;
        // The stars mark cells that hold a ball; an empty cell, such as the landing cell itself,
        // gets the ring alone.
        const bool holdsBall = static_cast<bool>(BoardSpawner::Instance().Logic().BallAt(cells[i]));
        marker.SetLocalPosition(BoardScaler::Instance().GetBallPosByHexIndex(cells[i]));
        marker.Get<BoosterRangeHighlightEffect>()->Configure(holdsBall);
    }
}

void BoosterRangeController::Hide() {
    if (!std::exchange(m_drawing, false))
        return;
    for (const Ref<Node>& marker : highlightBalls)
        marker->SetActive(false).SetLocalPosition({0, 0});
}

void BoosterRangeController::HandleDestroy() {
    // The list is emptied before the loop, so a second call finds nothing to despawn. A marker may
    // already have gone with its parent, hence the check.
    for (const Ref<Node>& marker : std::exchange(highlightBalls, {}))
        if (marker)
            BoardSpawner::Instance().Despawn(marker);
}
