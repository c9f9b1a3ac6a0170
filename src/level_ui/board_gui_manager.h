// Everything drawn over the board, behind one door: the two bars, the level's popups, and the short overlays that the
// board starts and then waits for.
#pragma once

#include "board/boosters/booster_inventory.h"
#include "core/base_behaviour.h"
#include "events/event_reward_data.h"
#include "events/popups/gui_streak_popup.h"
#include "level_ui/quit/gui_quit_ingame_popup.h"
#include "level_ui/quit/gui_quit_streak_popup.h"
#include "level_ui/results/gui_lose_popup.h"
#include "level_ui/results/gui_objective_popup.h"
#include "level_ui/results/gui_win_popup.h"
#include "level_ui/shop/booster_item.h"
#include "ui/screens/screen_manager.h"

#include <memory>
#include <vector>

class BoardStatusBar;
class GUIBoosterBar;
class GUIFocusArea;
class LevelData;
class PumpkinAnimation;
struct EventPrefsAttribute;

namespace Zorvik::Board {
class BoardManager;
}
namespace Zorvik::Cannon {
class CannonAmmo;
}

class BoardGUIManager : public BaseBehaviour {
public:
    // Whether moves were bought, and how many.
    using MovesCallback = std::function<void(bool bought, int moves)>;

    // Puts the hub on the board's node, and builds the scene's canvases with the bars and the popups.
    static BoardGUIManager& Build(Node& board);

    // Once the board is built and its inventory exists.
    void Configure(Zorvik::Board::BoardManager& manager);
    void Reset();

    void UpdateScore(float score);
    void UpdateTargetProgress(int currentTargetProgress);
    void UpdateBoosters();
    void ShowGUIFlyingTargetIcon(BallType ballType, Vec2 startPos);

    void HideTargetScreen();
    // Both answer with the transition's duration.
    float ShowTransitionScreen(Action onComplete);
    float HideTransitionScreen(Action onComplete);

    // Popups. Each reports once, when it has slid out.
    void ShowObjectivePopup(Action onShown, GUIObjectivePopup::Callback onAnimationOutEnd);
    void ShowWinPopup(std::function<void(GUIWinPopup::ActionState)> callback);
    void ShowLosePopup(bool canWatchVideo, std::function<void(GUILosePopup::Action)> callback);
    void ShowOutOfMovePopup(int shownTime, MovesCallback onComplete);
    void ShowOOMWithStreakPopup(std::shared_ptr<EventPrefsAttribute> eventAtt, MovesCallback onComplete);
    void ShowMoreMovesPopup(int usedTime, MovesCallback onComplete);
    void ShowDeathBubblePopup(int shownTime, std::function<void(bool bought)> onBuyingSuccess);
    void ShowQuitInGamePopup(std::function<void(GUIQuitIngamePopup::State)> callback);
    void ShowQuitStreakPopup(std::shared_ptr<EventPrefsAttribute> eventAtt,
                             std::function<void(GUIQuitStreakPopup::State)> callback);
    void ShowStreakPopup(GUIStreakPopup::State state,
                         std::function<void(GUIStreakPopup::ActionState)> onAnimationOutEnd);
    void ShowBoosterShopPopup(BoosterIndexEnum boosterIndex, std::vector<BoosterItem> boosters);

    // These queue a popup and leave it to the caller to fill in.
    Ref<BaseScreen> ShowTutorial();
    Ref<BaseScreen> ShowLevelInfoPopup();
    Ref<BaseScreen> ShowBuyBoosterPopup();
    Ref<BaseScreen> ShowBuyGoldPopup();
    Ref<BaseScreen> ShowPurchasedCoinPopup();
    Ref<BaseScreen> ShowQuitPopup();
    Ref<BaseScreen> ShowSplashMessage();

    // Overlays. Each returns at once and calls back when it is over.
    void ShowReadyGoMessage(Action onFinish);
    void ShowUnlockChest(BallType boosterType, Action onComplete);
    void ShowStreakBoosterReward(std::vector<EventRewardData> rewards, Action onFinish);
    void ShowBonusMoves(int ballAmount, Action onComplete);
    void AnimateDeathBubble(Ref<PumpkinAnimation> animation, Action onComplete);
    void DespawnDeathBubbleAnimation();
    void ShowSplashWinMessage(BallType targetBallType, Action onFinish);
    void ShowYouAreTheBest();

    void ShowHighlightScore(float score, Vec2 position, float waitDuration);
    void ShowChangeAmmoText(const EventRewardData& reward, Vec2 pos);

    // The one shadow that all overlays share. It darkens whatever is drawn before `layerOrder`.
    void ShowShadowBackground(int layerOrder, float opacity, bool isUILayer);
    void HideShadowBackground(int layerOrder, float duration, float opacity, bool isUILayer);
    void DoFadeBackground(int layerOrder, float duration, float opacity, bool isUILayer);

    Ref<GUIFocusArea> focusAreaController;
    Ref<ScreenManager> popupManager;
    Ref<BoardStatusBar> boardStatusBar;
    Ref<GUIBoosterBar> boosterBar;
    Ref<Image> shadowBackground;
    Ref<Canvas> shadowCanvas;

private:
    Routine DoShowReadyGoMessage(Action onFinish);
    Routine DoShowUnlockChest(BallType boosterType, Action onComplete);
    Routine DoShowStreakBoosterReward(std::vector<EventRewardData> rewards, Action onFinish);
    Routine DoShowBonusMoves(int ballAmount, Action onComplete);
    Routine DoAnimateDeathBubble(Action onComplete);
    Routine DoShowSplashWinMessage(BallType targetBallType, Action onFinish);
    Routine DoShowYouAreTheBest();
    Routine DoShowHighlightScore(float score, Vec2 position, float waitDuration);
    Ref<BaseScreen> Queue(const std::string& name, PopupAction action = PopupAction::NORMAL);
    template <class Popup, class... Args>
    void Open(const std::string& name, PopupAction action, Args&&... args);
    // Hands the shadow back to the board.
    void DropShadow();

    std::shared_ptr<LevelData> m_levelData;
    Ref<Zorvik::Board::BoardManager> m_Manager;
    Ref<Zorvik::Cannon::CannonAmmo> m_Ammo;
    Ref<PumpkinAnimation> m_DeathBubbleAnimation;
};
