// A fixture for shooting at special balls in the real game.
#pragma once

#include "balls/changing/smoke_ball_view.h"
#include "board/cannon/cannon_ammo.h"
#include "board/combo/combo_controller.h"
#include "board/combo/combo_tree.h"
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "board/view/ball_colliders.h"
#include "engine/skeleton/skeleton.h"
#include "playtest/commands.h"

class BallTest : public PlayedLevelTest {
protected:
    static constexpr int kMoves = 20;
    // Longer than any ball takes to leave the screen.
    static constexpr double kLeavingSeconds = 4;

    // No shot wins the level.
    void OpenEndless(std::string_view board) {
        Open(board, [](LevelData& level) {
            level.targetBallAmount = 99;
            level.availableBallAmount = kMoves;
        });
    }

    static BoardLogic& Grid() { return *Board().Logic(); }
    // As in a text board.
    static Ref<BaseBallView> At(int row, int cell) { return Grid().BallAt(row * Grid().Cols() + 2 * cell + row % 2); }
    template <class View>
    static Ref<View> At(int row, int cell) {
        return At(row, cell).As<View>();
    }
    template <class T>
    static std::vector<Ref<T>> InPlay() {
        return Node::Root().GetAllInChildren<T>();
    }
    static int Moves() { return Board().Ammo()->BallAmount(); }
    static int Combo() { return Board().GetComboController()->Tree()->CurrentCombo(); }

    // Straight up, at the sixth cell of the top row.
    void Fire(int color) {
        BaseBallView& loaded = *Board().Ammo()->LoadedBall();
        loaded.Configure(*BallsConfigure::Shipped().GetBallByType(BallType::ColorBall, color, ShieldType::None));
        loaded.ConfigureBallInCannon();
        Play("shoot 90");
    }
    // Until the next shot may be taken, or a popup opens.
    void FinishTurn() {
        driver.RunUntil([] { return Playtest::IsAiming() || !Playtest::TopPopup().empty(); }, "the end of the turn");
    }
    void PlayTurn(int color) {
        Fire(color);
        FinishTurn();
    }
    // A colour that the board does not have, so that the shot matches nothing.
    static int StrangeColor() {
        int color = 0;
        while (std::ranges::count(Board().GetLevelData()->colorIndexArray, color) > 0)
            ++color;
        return color;
    }

    // Every view, collider and creature that is still about belongs to the grid, the cannon or the combo tree.
    void ExpectNothingLeftBehind() {
        driver.Wait(kLeavingSeconds);
        BoardLogic::Views owned = Grid().Balls();
        std::size_t clouds = 0;
        for (const Ref<BaseBallView>& ball : owned) {
            EXPECT_TRUE(ball->GetNode().IsActive()) << ball->DebugName();
            EXPECT_LT(Engine::Distance(ball->GetNode().LocalPosition(), ball->PositionInBoard()), 1e-3f);
            if (ball.As<SmokeBallView>())
                clouds += 1 + ball->UnderControlBallIndexList().size();
        }
        EXPECT_LE(InPlay<SmokeAnimation>().size(), clouds);

        std::size_t colliders = 0;
        for (const Ref<BaseCollider>& collider : InPlay<BaseCollider>()) {
            if (const Ref<BaseBallView> ball = collider->RootBallView()) {
                EXPECT_EQ(Grid().BallAt(collider->BallIndex()), ball) << ball->DebugName();
                ++colliders;
            }
        }
        EXPECT_EQ(colliders, owned.size());

        for (int slot = 0; slot < Board().Ammo()->SlotCount(); ++slot)
            owned.push_back(Board().Ammo()->BallInSlot(slot));
        owned.push_back(Board().GetComboController()->Tree()->LoadedBooster());
        for (const Ref<BaseBallView>& ball : InPlay<BaseBallView>())
            EXPECT_EQ(std::ranges::count(owned, ball), 1) << ball->DebugName();

        for (const Ref<Skeleton>& figure : InPlay<Skeleton>()) {
            for (const char* loose : {"wizard", "bat", "pumpkin", "gift_box", "rocket"}) {
                if (figure->Name() == loose) {
                    EXPECT_TRUE(figure->GetNode().GetInParent<BaseBallView>()) << loose;
                }
            }
        }
        Play("check-log");
    }
};
