// Which level teaches what, when, and with which hole, hand and text.
#include "tutorial/tutorial_mask_controller.h"

#include "ads/ads_consts.h"
#include "ads/rewarded_video.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_controller.h"
#include "board/combo/combo_tree.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/turn/board_manager.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_spawner.h"
#include "characters/more_balls_bag_controller.h"
#include "core/const.h"
#include "core/localization_key_consts.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/more_moves_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/board_gui_manager.h"
#include "level_ui/offers/offer_pieces.h"
#include "platform/localization.h"
#include "tutorial/gui_mini_tutorial_popup.h"

namespace {

// Alphas of the shadow. The light one leaves the board readable.
constexpr float kLightShadow = 0.5f;
constexpr float kPopupShadow = 0.6f;
constexpr float kDarkShadow = 0.75f;

// Places of the text bubble on the canvas.
constexpr Vec2 kMidScreen{0, 0};
constexpr Vec2 kBelowTheBalls{0, -200};
constexpr Vec2 kAboveTheBounce{0, 300};

// In the world, from what the hand points at.
constexpr Vec2 kHandOffset{2.5f, -2};

constexpr float kBoosterHoleScale = 1.2f;
constexpr float kTreeHoleScale = 1.6f;
constexpr float kBasketHoleScale = 2;

const char* BoosterName(BallType boosterType) {
    switch (boosterType) {
    case BallType::BoosterFireball:
        return "Fire Bubbles";
    case BallType::BoosterRocket:
        return "Rocket Bubbles";
    case BallType::BoosterLighting:
        return "Lightning Bubbles";
    case BallType::BoosterRainbow:
        return "Rainbow Bubbles";
    default:
        return "";
    }
}

} // namespace

// Connects a handler that runs for the next raising of the signal and no more. The signal is held
// by reference and must outlive the connection. Disconnecting comes before the call, so a signal
// raised again from inside the handler does not start the lesson twice.
template <class... Args, class Handler>
void TutorialMaskController::Once(Signal<Args...>& signal, Handler handler) {
    signal.Connect(this, [this, &signal, handler](const Args&... args) {
        signal.Disconnect(this);
        (this->*handler)(args...);
    });
}

void TutorialMaskController::Configure() {
    // The level has to be set first, since both the cached skeleton name and the choice of lesson
    // below depend on it.
    m_currentLevel = DataManager::SelectedLevel();
    hasShown = false;
    miniTutorialPopup->GetNode().SetActive(false);
    CachedAnimationDataAsset();

    ArmLevelTutorial();
    // Armed beside the level's own lesson, on whatever level is played, for as long as the saved
    // flag is unset.
    if (!PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE))
        Once(Board().onShowMoreBalls, &TutorialMaskController::HandleShowMoreMoves);
}

// Picks the signal that starts the level's lesson, and connects the handler to it. Nothing is
// shown yet. A level without a case of its own, such as 6, gets the plain popup at the start if
// the table has an entry for it, and otherwise nothing.
void TutorialMaskController::ArmLevelTutorial() {
    using Self = TutorialMaskController;
    Zorvik::Board::BoardManager& board = Board();
    Signal<>& start = board.onStartGame;

    switch (m_currentLevel) {
    case 3:
        return Once(start, &Self::HandleSwapBallTutorial);
    case 4:
        return Once(start, &Self::HandleOnBouncingWallTutorial);
    case 5:
    case 8:
    case 12:
    case 15:
        // The four levels share one handler, which tells the boosters apart by the type that the
        // signal carries.
        return Once(board.Ammo()->onRewardedBoosterByChest, &Self::HandleOnRewardedBoosterByChest);
    case 7:
        // Three signals belong to this level: the two combos bring up the lesson, and the booster
        // that the combo earns takes it down.
        Once(m_comboTree->onGotComboX3, &Self::HandleOnGotComboX3);
        Once(m_comboTree->onGotComboX5, &Self::HandleOnGotComboX5);
        return Once(board.GetComboController()->onRewardedBoosterByCombo, &Self::HandleOnRewardedBoosterByCombo);
    case 13:
        return Once(board.Ammo()->onRewardedLongAim, &Self::HandleOnRewardedLongAim);
    case 14:
        return Once(board.Ammo()->onRewardedSwap3Balls, &Self::HandleOnRewardedSwap3Balls);
    case 19:
        return Once(board.onShownObjective, &Self::HandleWatchingVideoTutorial);
    case 61:
        // Not through Once, which would use up the lesson on the first raising whatever ball it
        // carried. The handler disconnects itself when the right ball comes.
        return board.onHitDrumBall.Connect(this, &Self::HandleOnHittedBall);
    case 81:
        return Once(start, &Self::HandleRandomColorBallTutorial);
    case 101:
        return Once(start, &Self::HandleMinusBallTutorial);
    case 111:
        return Once(start, &Self::HandlePlusBallTutorial);
    case 151:
        return Once(start, &Self::HandleDeathBallTutorial);
    case 161:
        return Once(start, &Self::HandleCloudBallTutorial);
    case 181:
        return Once(start, &Self::HandleMagicBallTutorial);
    case 211:
        return Once(start, &Self::HandleDarkPowerBallTutorial);
    case 231:
        return Once(start, &Self::HandleGiftBallTutorial);
    case 661:
        return Once(start, &Self::HandleSwitchSpikeBallTutorial);
    default:
        return Once(start, &Self::HandleShowNormalTutorial);
    }
}

// Does not take the turn, so the lesson about the bag can still come later in the same play.
void TutorialMaskController::HandleShowNormalTutorial() {
    if (!IsConfigured())
        return;
    EnableTouch(false);
    ShowGUITutorialPopup(GiveAimBack, kPopupShadow);
}

void TutorialMaskController::HandleSwapBallTutorial() {
    // The turn is asked for first, so it is used up even when the table has no entry for the
    // level.
    if (!TakeTurn() || !IsConfigured())
        return;
    EnableTouch(false);
    UseRoundHole(kBasketHoleScale);
    ShowMessage(kMidScreen, EntryText());
    ShowHand(*Board().Ammo()->reloadButtonTransform, kHandOffset);
    PointAtBasket();
}

// The press that closes the tutorial swaps the balls, as a press on the basket would.
void TutorialMaskController::PointAtBasket() {
    // The swap is passed as onHiding and runs at the closing, while aiming comes back through
    // onHided half a second later.
    ShowTutorial(Board().Ammo()->reloadButtonTransform, kDarkShadow, GiveAimBack, {}, 0,
                 [] { Board().Cannon()->Swap(); });
}

void TutorialMaskController::HandleOnBouncingWallTutorial() {
    if (!TakeTurn() || !IsConfigured())
        return;
    EnableTouch(false);
    ShowMessage(kAboveTheBounce, EntryText());
    // The pointer stands at the board's left edge. The tutorial itself gets no target, so there is
    // no hole, and the light shadow keeps the board visible.
    ShowPointer(PrefabManager::BouncingTutorialAnimation, Board().Spawner()->leftBounding->Position());
    ShowTutorial(nullptr, kLightShadow, GiveAimBack);
}

void TutorialMaskController::HandleOnRewardedBoosterByChest(Ref<Node> /*trans*/, BallType boosterType) {
    if (!TakeTurn() || !IsConfigured())
        return;
    const GUIBoosterBar& bar = *Board().Display()->boosterBar;
    // The rainbow booster has a slot of its own, and every other type goes to the random one:
    // BoosterRocket, for example, points at randomBooster.
    const Ref<Node> slot =
        (boosterType == BallType::BoosterRainbow ? bar.rainbowBooster : bar.randomBooster)->GetNode();

    EnableTouch(false);
    // Runs when the popup closes, as the second half of the lesson. The slot and the type are
    // captured by value because the handler has returned by then. Aiming stays off through both
    // halves, and comes back once the overlay has been hidden.
    const auto pointAtSlot = [this, slot, boosterType] {
        constexpr Vec2 kAbove{0, 4};
        constexpr float kPointingDown = -235;
        UseRoundHole(kBoosterHoleScale);
        ShowMessage(kMidScreen,
                    OfferPieces::Sentence(LocalizationKeyConsts::TUT_USE_BOOSTER, BoosterName(boosterType)));
        ShowHand(*slot, kAbove).SetLocalRotation(kPointingDown);
        ShowTutorial(slot, kDarkShadow, GiveAimBack);
    };
    ShowGUITutorialPopup(pointAtSlot, kDarkShadow);
}

void TutorialMaskController::HandleOnRewardedLongAim(Ref<Node> /*trans*/) {
    if (!TakeTurn())
        return;
    EnableTouch(false);
    UseRoundHole(kBoosterHoleScale);
    // The overlay goes up together with the popup and lies beneath it, so the popup is given a
    // shadow of 0 and the screen is not darkened twice. Closing the popup hides the overlay too.
    // Without a table entry the hole shows alone, and a press closes it.
    ShowTutorial(Board().Display()->boosterBar->longAimBooster->GetNode(), kDarkShadow, GiveAimBack);
    if (IsConfigured())
        ShowGUITutorialPopup([this] { Hide(); }, 0);
}

void TutorialMaskController::HandleOnRewardedSwap3Balls(Ref<Node> /*trans*/) {
    if (!TakeTurn() || !IsConfigured())
        return;
    constexpr float kThreeBallHoleScale = 3.2f;
    // Static, so that the lambda below can use it without capturing it. It turns the hand's offset
    // from (2.5, -2) into (-2.5, -2), and as a scale it flips the hand to match, so that it points
    // from the other side.
    static constexpr Vec2 kMirrored{-1, 1};
    EnableTouch(false);
    UseRoundHole(kThreeBallHoleScale);
    // The hand comes with the hole, once the popup has gone: under its shadow it would point at nothing to press.
    ShowGUITutorialPopup(
        [this] {
            ShowHand(*Board().Ammo()->reloadButtonTransform, kHandOffset * kMirrored).SetLocalScale(kMirrored);
            PointAtBasket();
        },
        kDarkShadow);
}

void TutorialMaskController::HandleWatchingVideoTutorial() {
    // A player who comes with a booster already gets no offer, and there would be nothing to point at.
    const auto& objective = Board().Display()->popupManager->GetScreenByName<GUIObjectivePopup>(Const::POPUP_OBJECTIVE);
    // Leaves before aiming is switched off, since without the overlay there would be nothing to
    // give it back.
    if (!objective.OffersVideo() || !RewardedVideo::IsLoaded(AdsConsts::SCREEN_OBJECTIVE))
        return;
    EnableTouch(false);
    // Lays the layer over the popups, so the hand spawned below sorts above them as well. The
    // scale set next shrinks the hole to 650 * 0.78 = 507 by 350 * 0.4 = 140, and the pivot puts
    // about 130 of that height below the target's position and 10 above it.
    UsePopupHole({650, 350});
    // Drawn in round the offer alone, which hangs below the place that the hand goes by.
    holeTrans->SetLocalScale({0.78f, 0.4f}).SetPivot({0.5f, 0.93f});
    ShowHand(*watchVideoContainerTrans, {3.5f, -3.5f});
    ShowTutorial(watchVideoContainerTrans, kDarkShadow, GiveAimBack);
}

void TutorialMaskController::HandleOnHittedBall(Ref<BaseBallView> ballView) {
    // Another type leaves the connection standing, so the lesson waits for a later hit.
    if (ballView->Type() != BallType::DrumBall)
        return;
    Board().onHitDrumBall.Disconnect(this);

    constexpr float kAllButFrozen = 0.01f;
    constexpr float kDrumHoleScale = 1.5f;
    Zorvik::GameManager::s_Instance()->EaseTimeScale(kAllButFrozen);
    EnableTouch(false);
    UseRoundHole(kDrumHoleScale);
    ShowMessage(kBelowTheBalls, EntryText());
    // The speed is restored in onHiding and not in onHided, because the delay before onHided runs
    // in game time and would be stretched by the slowdown.
    ShowTutorial(ballView->GetNode(), kLightShadow, GiveAimBack, {}, 0, [] {
        Logger::d("On Press Tutorial Layout!!!");
        Zorvik::GameManager::s_Instance()->EaseTimeScale(1);
    });
}

void TutorialMaskController::HandleOnGotComboX3(Ref<Node> treeTrans) {
    // Looks at the turn without taking it. The lesson on the bigger combo can therefore still come
    // after this one, but this one does not come after that.
    if (hasShown)
        return;
    constexpr float kSecondsOnTheTree = 1.5f;
    EnableTouch(false);
    UseRoundHole(kTreeHoleScale, fadeBorderHoleTexture);
    // Runs after 1.5 seconds on the tree alone. The popup then opens over the overlay, and closing
    // it takes the overlay down.
    const auto explain = [this] {
        if (IsConfigured())
            ShowGUITutorialPopup([this] { Hide(); }, kPopupShadow);
    };
    ShowTutorial(treeTrans, kDarkShadow, GiveAimBack, explain, kSecondsOnTheTree);
}

void TutorialMaskController::HandleOnGotComboX5(Ref<Node> treeTrans, Ref<BaseBallView> loadedBooster) {
    if (!TakeTurn())
        return;
    EnableTouch(false);
    UseRoundHole(kTreeHoleScale, fadeBorderHoleTexture);
    // Points at the booster if one was loaded, and at the tree if the reference is empty.
    ShowTutorial(loadedBooster ? loadedBooster->GetNode() : *treeTrans, kLightShadow, GiveAimBack);
}

void TutorialMaskController::HandleOnRewardedBoosterByCombo() {
    // Hide alone would give aiming back only after its delay, and not at all when no tutorial is
    // showing, so it is also given back directly.
    Hide();
    GiveAimBack();
}

void TutorialMaskController::HandleGiftBallTutorial() {
    // The gift is looked up by the shield around a ball, not by the ball's type.
    PointAtBall(Board().Logic()->FindBottomBallByShield(ShieldType::GiftBox));
}

void TutorialMaskController::HandleSwitchSpikeBallTutorial() {
    // A spike that is on is preferred. If the board has neither kind, the search for the other one
    // comes back empty and no lesson shows.
    const bool anyIsOn = static_cast<bool>(Board().Logic()->FindBottomBallByType(BallType::SwitchSpikeOn));
    PointAtBall(anyIsOn ? BallType::SwitchSpikeOn : BallType::SwitchSpikeOff);
}

void TutorialMaskController::PointAtBall(BallType type) {
    PointAtBall(Board().Logic()->FindBottomBallByType(type));
}

void TutorialMaskController::PointAtBall(Ref<BaseBallView> ball) {
    // Tested before aiming is switched off: with no ball there is no overlay to close, and the
    // cannon would stay held.
    if (!ball)
        return;
    EnableTouch(false);
    UseRoundHole(1);
    ShowMessage(kBelowTheBalls, EntryText());
    ShowTutorial(ball->GetNode(), kLightShadow, GiveAimBack);
}

// Aiming comes back when the popup that this opens has been answered.
void TutorialMaskController::HandleShowMoreMoves() {
    const MoreMovesConfig* offer = RemoteConfigManager::Instance().RM_MMConfigures().GetTurnConfigure(0);
    // The order matters: with no offer for turn 0 the turn is not taken, and another lesson may
    // still have it.
    if (!offer || !TakeTurn())
        return;
    Node& bag = Board().MoreBallsBag()->GetNode();
    EnableTouch(false);
    UseRoundHole(kBasketHoleScale);
    ShowMessage(kMidScreen, Platform::TranslateCount(LocalizationKeyConsts::MORE_MOVES_DES, offer->extraBubbles));
    ShowHand(bag, kHandOffset);
    // Both onHided and afterWaiting are empty, so closing the overlay does not free the aim. The
    // popup is opened from onHiding, without the half second's delay.
    ShowTutorial(bag, kDarkShadow, {}, {}, 0, [] { Board().ShowMoreMoves(); });
}

void TutorialMaskController::ShowTutorialBuyMoreMoves(Ref<Node> targetTrans, Action onHided) {
    constexpr float kDarkestShadow = 0.8f;
    // As after the tutorial about the bag, which the player may have skipped by tapping it.
    UseRoundHole(kBasketHoleScale);
    // Replaces the size and the order but keeps the centred pivot and the scale of 2 from the call
    // above, so the hole measures 400 by 200.
    UsePopupHole({200, 100});
    ShowHand(*targetTrans, {2.5f, -2.5f});
    // The action goes in as onHiding, so it runs at the moment of closing. This method does not
    // switch aiming off or on.
    ShowTutorial(targetTrans, kDarkestShadow, {}, {}, 0, std::move(onHided));
}
