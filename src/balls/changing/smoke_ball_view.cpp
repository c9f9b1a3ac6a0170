/*
 * Keeps one cloud for each controlled cell and tells from the parity of m_turnCount whether the
 * smoke is out. ConfigureUnderControlBallIndex sets the starting parity and spawns the clouds;
 * HandleTransform adds one and then brings them all on or sends them all off; HideSprite despawns
 * them. The pot sprays on a smoking turn even if it has no clouds.
 */
#include "balls/changing/smoke_ball_view.h"

#include "balls/ball_sounds.h"
#include "board/settings/board_constants.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"

using LayerOrderContants::SMOKE_BALL_IN_BOARD;

void SmokeBallView::ConfigureTexture() {
    ShowQueuedCharacter(SMOKE_BALL_IN_BOARD + 1).AnimateIdle();
}

void SmokeBallView::ConfigureBallInBoard() {
    ConfigureBallSortingOrder(SMOKE_BALL_IN_BOARD, false);
}

void SmokeBallView::ConfigureUnderControlBallIndex(const std::vector<int>& ballIndexList) {
    BaseBallView::ConfigureUnderControlBallIndex(ballIndexList);
    // A pot that starts on has count 1, so its first turn makes 2 and clears the smoke. Any other
    // starts at 0 and smokes on its first turn.
    m_turnCount = Type() == BallType::SmokeBallOnAtStart ? 1 : 0;

    BoardSpawner& spawner = BoardSpawner::Instance();
    for (const int cell : ballIndexList) {
        const Vec2 place = spawner.ballContainer->ToWorld(BoardScaler::Instance().GetBallPosByHexIndex(cell));
        Node& node = spawner.Spawn(PrefabManager::SmokeAnimation, place, 0, spawner.ballContainer);
        SmokeAnimation& cloud = *m_smokeAnimations.emplace_back(node.Get<SmokeAnimation>());
        cloud.Configure("default");
        cloud.ConfigureSortingOrder(SMOKE_BALL_IN_BOARD);
        cloud.ConfigureScale(CellWidth());
        node.SetActive(IsSmoking());
        // The callback is empty because the setup holds up no turn.
        if (IsSmoking())
            cloud.AnimateAppear({});
    }
}

void SmokeBallView::HandleTransform() {
    ++m_turnCount;
    if (IsSmoking()) {
        character->AnimateSpray();
        BallSounds::Play(BallSounds::kSmoke);
    }
    // Without a cloud no clip would call endTransform, so the turn must not be held.
    if (m_smokeAnimations.empty())
        return;

    // The clouds keep time with one another, so the first to finish may release the turn.
    const Action endTransform = BeginTransform();
    for (const Ref<SmokeAnimation>& cloud : m_smokeAnimations) {
        if (IsSmoking()) {
            // The end of the last disappearance switched the node off, so it has to come on again
            // before the clip.
            cloud->GetNode().SetActive(true);
            cloud->AnimateAppear(endTransform);
        } else {
            cloud->AnimateDisappear([cloud, endTransform] {
                cloud->GetNode().SetActive(false);
                endTransform();
            });
        }
    }
}

void SmokeBallView::HideSprite() {
    ChangingBallView::HideSprite();
    // The list is emptied before the loop, so a second call finds nothing to despawn and
    // HandleTransform no longer touches the clouds.
    for (const Ref<SmokeAnimation>& cloud : std::exchange(m_smokeAnimations, {}))
        BoardSpawner::Instance().Despawn(cloud->GetNode());
}
