// While the player aims, marks the cells that the loaded booster would hit, or the cell where the ball would land.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"
#include "engine/physics/physics.h"

#include <vector>

class BaseBallView;

/// The sparkle on one marker.
class BoosterRangeHighlightEffect : public BaseBehaviour {
public:
    static BoosterRangeHighlightEffect& Build(Node& root);

    void Configure(bool canShowEffect);
    void OnDestroy() override;

    Ref<ParticleSystem> starEffect;
};

class BoosterRangeController : public BaseBehaviour {
public:
    void Configure();
    /// `BoosterLongAim` marks the landing cell alone. Only the rainbow needs the loaded view.
    void Show(BallType ballType, Ref<BaseBallView> loadedBallView, const Engine::RaycastHit& ballHit);
    void Hide();
    void HandleDestroy();
    Node& SpawnHighlightBall();

    std::vector<Ref<Node>> highlightBalls;

private:
    void Mark(const std::vector<int>& cells);

    int m_currentBallIndex = 0;
    int m_preSpawnBallAmount = 12;
    bool m_drawing = false;
};
