// The tutorial layer of a level. It darkens the screen but for a hole over the thing being taught, adds a hand, a text
// bubble or the tutorial popup, and holds the cannon until the player presses on.
//
// The overlay is in tutorial_mask_controller.cpp, and what each level teaches in tutorial_mask_controller_lessons.cpp.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"

#include <string>

namespace Engine {
class SoftHole;
}
namespace Zorvik::Board {
class BoardManager;
}
class BaseBallView;
class ComboTree;
class GUIMiniTutorialPopup;

class TutorialMaskController : public BaseBehaviour {
public:
    // Adds its canvas to the scene being built.
    static TutorialMaskController& Build(ComboTree& comboTree);

    // Arms the selected level's tutorial, and the one about the bag. For normal levels only.
    void Configure();
    void LateUpdate() override;

    // `target` may be empty. `transparent` is the shadow's alpha. `onHiding` runs at the closing, and `onHided` half a
    // second later.
    void ShowTutorial(Ref<Node> target, float transparent, Action onHided, Action afterWaiting = {},
                      float waitingTime = 0, Action onHiding = {});
    // Takes the bubble and the hand away too. Does nothing while no tutorial shows.
    void Hide();
    void OnPressed();
    void WaitForEnableClose();
    bool IsShowing() const { return shouldBeShownTutorial; }
    bool IsPointingAt(const Node& node) const { return shouldBeShownTutorial && m_target.Get() == &node; }

    void ShowGUITutorialPopup(Action onClosed, float backgroundTransparent);
    // Needs no Configure, so it works in every level mode.
    void ShowTutorialBuyMoreMoves(Ref<Node> targetTrans, Action onHided);

    Ref<Canvas> containerCanvas;
    Ref<Node> holeLayout;
    Ref<Engine::SoftHole> shadowImage;
    Ref<Node> holeTrans;
    Ref<GUIMiniTutorialPopup> miniTutorialPopup;
    // Lies over the objective popup's video offer.
    Ref<Node> watchVideoContainerTrans;

private:
    static constexpr const char* holeTexture = "ui/hole";
    static constexpr const char* rectangleTexture = "ui/hole_rect";
    static constexpr const char* fadeBorderHoleTexture = "ui/hole_soft";

    static Zorvik::Board::BoardManager& Board();
    static void EnableTouch(bool enable);
    static void GiveAimBack() { EnableTouch(true); }

    Routine DoShowTutorial(Action afterWaiting, float waitingTime);
    Routine DoEnableClose();
    void SetCanPressBackground(bool canPress);
    Routine DoFinishHiding(Action onHided);
    void FollowTarget() const;
    void UseRoundHole(float scale, const char* mask = holeTexture);
    // For a button of a popup, over which the whole layer then lies.
    void UsePopupHole(Vec2 size);
    void ShowMessage(Vec2 position, const std::string& message) const;
    Node& ShowPointer(const char* prefabPath, Vec2 position);
    Node& ShowHand(const Node& target, Vec2 offset);
    void CachedAnimationDataAsset();
    bool IsConfigured() const;
    std::string EntryText() const;
    // True for the first tutorial of a play that asks; the others give way to it.
    bool TakeTurn() { return !std::exchange(hasShown, true); }

    void ArmLevelTutorial();
    template <class... Args, class Handler>
    void Once(Signal<Args...>& signal, Handler handler);
    void HandleShowNormalTutorial();
    void HandleSwapBallTutorial();
    void HandleOnBouncingWallTutorial();
    void HandleOnRewardedBoosterByChest(Ref<Node> trans, BallType boosterType);
    void HandleOnRewardedLongAim(Ref<Node> trans);
    void HandleOnRewardedSwap3Balls(Ref<Node> trans);
    void HandleWatchingVideoTutorial();
    void HandleOnHittedBall(Ref<BaseBallView> ballView);
    void HandleOnGotComboX3(Ref<Node> treeTrans);
    void HandleOnGotComboX5(Ref<Node> treeTrans, Ref<BaseBallView> loadedBooster);
    void HandleOnRewardedBoosterByCombo();
    void HandleShowMoreMoves();
    void HandleRandomColorBallTutorial() { PointAtBall(BallType::ColorChangeBall); }
    void HandleMinusBallTutorial() { PointAtBall(BallType::RemoveMovesBall); }
    void HandlePlusBallTutorial() { PointAtBall(BallType::AddMovesBall); }
    void HandleDeathBallTutorial() { PointAtBall(BallType::DeathBall); }
    void HandleCloudBallTutorial() { PointAtBall(BallType::CloudBall); }
    void HandleMagicBallTutorial() { PointAtBall(BallType::MagicBall); }
    void HandleDarkPowerBallTutorial() { PointAtBall(BallType::DarkPowerBall); }
    void HandleGiftBallTutorial();
    void HandleSwitchSpikeBallTutorial();
    void PointAtBall(BallType type);
    void PointAtBall(Ref<BaseBallView> ball);
    void PointAtBasket();

    Ref<ComboTree> m_comboTree;
    int m_currentLevel = 0;
    // The name of the level's demonstration; empty when it has none.
    std::string m_cachedSkeletonDataAsset;
    bool hasShown = false;

    bool shouldBeShownTutorial = false;
    bool m_canPressBackground = false;
    Ref<Node> m_target;
    // The hand, or the bouncing shot.
    Ref<Node> handTrans;
    Action m_onHided;
    Action m_onHiding;
};
