// A fixture with a bare board, built from text: no cannon, no turn machine and no special balls' characters.
#pragma once

#include "app/templates.h"
#include "board/grid/board_logic.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "board/view/board_templates.h"
#include "platform/services.h"
#include "support/world_test.h"

/// Stands in for the special kinds, so that the rules are tested apart from their animations.
class PlainBallView : public BaseBallView {
public:
    bool HasRunOut() const override { return Type() == BallType::ClockBall && Subtype() <= 1; }
    void Attack() override { ++attacks; }
    void OnBallHitted() override { ++touches; }
    void Pop(int score, DamageType damageType, Action onFinishPopping) override {
        if (std::exchange(m_shield, ShieldType::None) != ShieldType::GiftBox)
            BaseBallView::Pop(score, damageType, onFinishPopping);
    }

    int attacks = 0;
    int touches = 0;
};

class GridTest : public WorldTest {
protected:
    static constexpr float kGroundY = -20;
    static constexpr float kDropSeconds = 1;

    GridTest() {
        constexpr const char* kPlainBall = "Prefabs/Tests/PlainBall";
        RegisterTemplates();
        RegisterBallTemplate<PlainBallView>(kPlainBall);
        for (BallStats& stats : BallsConfigure::Shipped().Balls)
            if (stats.Type() != BallType::ColorBall)
                stats.SetPrefabPath(kPlainBall);
    }

    static std::shared_ptr<LevelData> Level(std::string_view board) {
        return TextBoard::ToLevel(board, BallsConfigure::Shipped());
    }

    void Build(std::string_view board) { Build(Level(board)); }
    void Build(const std::shared_ptr<LevelData>& level) {
        if (spawner) {
            spawner->Reset();
            spawner->GetNode().Destroy();
            Step();
        }
        spawner = BoardSpawner::Build(Node::Create("Board"));
        logic = spawner->Logic();
        BoardScaler::Instance().Initialize(level->BallsInRow());
        logic->Configure(level);
        spawner->Initialize();

        bool isBuilt = false;
        spawner->SpawnLevel(level, [&] { isBuilt = true; });
        for (int frame = 0; !isBuilt && frame < 100; ++frame)
            Step();
        ASSERT_TRUE(isBuilt);
        logic->EnableColliders(true);
    }

    /// Cells are named as in a text board: by their row and their place in it.
    int Cell(int row, int place) const { return row * logic->Cols() + 2 * place + row % 2; }
    Ref<BaseBallView> At(int row, int place) const { return logic->BallAt(Cell(row, place)); }

    /// Treats the ball in that cell as if it had just been shot there, up to the moment before the pops.
    void Resolve(int cell) {
        logic->HandleBallsAfterShooting(logic->BallAt(cell), cell);
        for (int frame = 0; logic->State() == BoardLogicState::PROCESSING && frame < 10; ++frame)
            Step();
        ASSERT_EQ(logic->State(), BoardLogicState::IDLE);
    }

    void PopAndDrop() {
        logic->PopBalls();
        Wait(2.5f);
        logic->DropBalls(kGroundY, kDropSeconds);
        Wait(kDropSeconds + 0.1f);
        logic->ResetBallPropertiesInBoard();
    }

    Platform::Services services;
    Ref<BoardSpawner> spawner;
    Ref<BoardLogic> logic;
};
