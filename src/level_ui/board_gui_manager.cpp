// The bars and the popups. The overlays are in board_gui_manager_overlays.cpp.
#include "level_ui/board_gui_manager.h"

#include "board/turn/board_manager.h"
#include "board/view/board_scaler.h"
#include "core/const.h"
#include "engine/ui/canvas.h"
#include "level_ui/bars/board_status_bar.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/bars/gui_focus_area.h"
#include "level_ui/offers/gui_buy_moves_popup.h"
#include "level_ui/offers/gui_death_bubble_popup.h"
#include "level_ui/offers/gui_oom_with_streak_popup.h"
#include "level_ui/offers/gui_out_of_move_popup.h"
#include "level_ui/shop/buy_booster_gui.h"
#include "tutorial/gui_tutorial.h"
#include "ui/global/global_ui_manager.h"
#include "ui/popups/gui_quit_popup.h"

// The bars are filled first, then the trunks and the booster bar are placed by the board's side
// margin. Each call should be paired with Reset, which drops the signal connections that the two
// bars make here.
void BoardGUIManager::Configure(Zorvik::Board::BoardManager& manager) {
    m_Manager = manager;
    m_Ammo = manager.Ammo();
    m_levelData = manager.GetLevelData();
    // The status bar gets a shared pointer to the same level data, so the hub and the bar read one
    // object.
    boardStatusBar->Configure(m_levelData);
    boosterBar->Configure();

    // The scaler measures the margin as if every screen were of the reference width; our canvas grows wider instead.
    const float stretch = focusAreaController->GetNode().Size().x / Canvas::kReferenceSize.x;
    // On a canvas 1.5 times the reference width, an offset of 40 from the scaler becomes a margin
    // of 60 canvas units.
    const float margin = manager.Scaler()->FocusOffsetX() * stretch;
    focusAreaController->Configure(margin);
    Node& bar = boosterBar->GetNode();
    // The bar is anchored at the bottom right, so a wider margin moves it to the left: a margin of
    // 60 gives x = -110. The position is worked out from the constant and not from the current x,
    // so repeated calls do not add up. The y set by Build, above the banner, is kept.
    bar.At(-GUIBoosterBar::kSideMargin - margin, bar.AnchoredPosition().y);
}

// Only signal connections are undone. The manager, the ammo and the level data stay as they are
// until the next Configure replaces them.
void BoardGUIManager::Reset() {
    boosterBar->Reset();
    boardStatusBar->Reset();
}

void BoardGUIManager::UpdateScore(float score) {
    boardStatusBar->UpdateScore(score);
}

void BoardGUIManager::UpdateTargetProgress(int currentTargetProgress) {
    boardStatusBar->UpdateTargetProgress(currentTargetProgress);
}

// The booster bar also redraws itself on onBoostersChanged; this redraws it on demand, for changes
// that do not raise that signal.
void BoardGUIManager::UpdateBoosters() {
    boosterBar->UpdateGUI();
}

void BoardGUIManager::ShowGUIFlyingTargetIcon(BallType ballType, Vec2 startPos) {
    boardStatusBar->ShowFlyingTargetIcon(ballType, startPos);
}

void BoardGUIManager::HideTargetScreen() {
    GlobalUIManager::Instance().HideTargetScreen();
}

float BoardGUIManager::ShowTransitionScreen(Action onComplete) {
    return GlobalUIManager::Instance().ShowTransitionScreen(std::move(onComplete));
}

float BoardGUIManager::HideTransitionScreen(Action onComplete) {
    return GlobalUIManager::Instance().HideTransitionScreen(std::move(onComplete));
}

// The popup is queued before the caller gets hold of the screen, so anything the caller fills in
// comes after AddPopup. Open works the other way round.
Ref<BaseScreen> BoardGUIManager::Queue(const std::string& name, PopupAction action) {
    popupManager->AddPopup(name, action);
    return popupManager->GetScreenByName(name);
}

// Configures the popup before queueing it, so it already has its data and callbacks when AddPopup
// takes it. Popup must be the type of the screen known by that name, and the arguments must fit
// that type's Configure. The template is defined in this source file, so its uses have to stay
// here too.
template <class Popup, class... Args>
void BoardGUIManager::Open(const std::string& name, PopupAction action, Args&&... args) {
    popupManager->GetScreenByName<Popup>(name).Configure(std::forward<Args>(args)...);
    popupManager->AddPopup(name, action);
}

// The callbacks are named parameters, so Open forwards them to Configure as lvalues. They end with
// this call, and a popup that reports later must hold its own copies. The same goes for the other
// popups opened this way.
void BoardGUIManager::ShowObjectivePopup(Action onShown, GUIObjectivePopup::Callback onAnimationOutEnd) {
    Open<GUIObjectivePopup>(Const::POPUP_OBJECTIVE, PopupAction::NORMAL, onShown, onAnimationOutEnd);
}

void BoardGUIManager::ShowWinPopup(std::function<void(GUIWinPopup::ActionState)> callback) {
    Open<GUIWinPopup>(Const::POPUP_WIN, PopupAction::NORMAL, callback);
}

void BoardGUIManager::ShowLosePopup(bool canWatchVideo, std::function<void(GUILosePopup::Action)> callback) {
    Open<GUILosePopup>(Const::POPUP_LOSE, PopupAction::NORMAL, canWatchVideo, callback);
}

void BoardGUIManager::ShowOutOfMovePopup(int shownTime, MovesCallback onComplete) {
    Open<GUIOutOfMovePopup>(Const::POPUP_OUT_OF_MOVE, PopupAction::NORMAL, shownTime, onComplete);
}

// The streak variant takes the event's attributes in place of the shown time, but answers through
// the same MovesCallback as ShowOutOfMovePopup, so a caller can handle both answers alike.
void BoardGUIManager::ShowOOMWithStreakPopup(std::shared_ptr<EventPrefsAttribute> eventAtt, MovesCallback onComplete) {
    Open<GUIOOMWithStreakPopup>(Const::POPUP_OUT_OF_MOVE_WITH_STREAK, PopupAction::NORMAL, eventAtt, onComplete);
}

void BoardGUIManager::ShowMoreMovesPopup(int usedTime, MovesCallback onComplete) {
    Open<GUIBuyMovesPopup>(Const::POPUP_MORE_MOVES, PopupAction::NORMAL, usedTime, onComplete);
}

// The answer is a single bool without a number of moves, unlike the offers that use MovesCallback.
void BoardGUIManager::ShowDeathBubblePopup(int shownTime, std::function<void(bool)> onBuyingSuccess) {
    Open<GUIDeathBubblePopup>(Const::POPUP_DEATH_BUBBLE, PopupAction::NORMAL, shownTime, onBuyingSuccess);
}

void BoardGUIManager::ShowQuitInGamePopup(std::function<void(GUIQuitIngamePopup::State)> callback) {
    Open<GUIQuitIngamePopup>(Const::POPUP_QUIT_IN_GAME, PopupAction::NORMAL, callback);
}

void BoardGUIManager::ShowQuitStreakPopup(std::shared_ptr<EventPrefsAttribute> eventAtt,
                                          std::function<void(GUIQuitStreakPopup::State)> callback) {
    Open<GUIQuitStreakPopup>(Const::POPUP_QUIT_IN_GAME_WITH_STREAK, PopupAction::NORMAL, eventAtt, callback);
}

void BoardGUIManager::ShowStreakPopup(GUIStreakPopup::State state,
                                      std::function<void(GUIStreakPopup::ActionState)> onAnimationOutEnd) {
    // This is the one popup opened with FORCE; the other calls to Open pass NORMAL.
    Open<GUIStreakPopup>(Const::POPUP_STREAK, PopupAction::FORCE, state, onAnimationOutEnd);
}

void BoardGUIManager::ShowBoosterShopPopup(BoosterIndexEnum boosterIndex, std::vector<BoosterItem> boosters) {
    // With an empty list nothing is configured or queued, and the caller gets no sign of it.
    // Otherwise the list is moved on into the popup's Configure, as this method has no further use
    // for it.
    if (!boosters.empty())
        Open<BuyBooster_GUI>(Const::POPUP_BOOSTER_SHOP, PopupAction::NORMAL, boosterIndex, std::move(boosters));
}

Ref<BaseScreen> BoardGUIManager::ShowTutorial() {
    return Queue(GUITutorial::kName);
}

Ref<BaseScreen> BoardGUIManager::ShowLevelInfoPopup() {
    return Queue(Const::POPUP_LEVEL_SELECT);
}

// Uses the same screen name as ShowBoosterShopPopup, but with neither its check for an empty list
// nor its Configure call, so the caller has to supply the contents.
Ref<BaseScreen> BoardGUIManager::ShowBuyBoosterPopup() {
    return Queue(Const::POPUP_BOOSTER_SHOP);
}

Ref<BaseScreen> BoardGUIManager::ShowBuyGoldPopup() {
    // The literal has to match the name by which popupManager knows the screen; the compiler
    // cannot check it. FORCE replaces Queue's default of NORMAL.
    return Queue("Popup_OutOfCoin", PopupAction::FORCE);
}

Ref<BaseScreen> BoardGUIManager::ShowPurchasedCoinPopup() {
    return Queue(Const::POPUP_PURCHASED_COIN, PopupAction::FORCE);
}

Ref<BaseScreen> BoardGUIManager::ShowQuitPopup() {
    return Queue(GUIQuitPopup::kName);
}

Ref<BaseScreen> BoardGUIManager::ShowSplashMessage() {
    return Queue("Splash Message");
}
