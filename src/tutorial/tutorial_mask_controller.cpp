/*
 * Puts up a dimming overlay with a hole that follows a target, and takes it down again at a press.
 * A lesson first picks the hole, then puts up the bubble and the hand, and then calls
 * ShowTutorial, which stores the callbacks and starts the wait before a press counts. OnPressed
 * and LateUpdate both end in Hide, which clears the overlay at once and runs one callback straight
 * away and the other after a delay. The flag shouldBeShownTutorial tells whether a tutorial is up,
 * and keeps the pause button's covering and uncovering in pairs.
 */
#include "tutorial/tutorial_mask_controller.h"

#include "board/combo/combo_tree.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "board/view/board_spawner.h"
#include "engine/render/soft_hole.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "level_ui/board_gui_manager.h"
#include "platform/localization.h"
#include "tutorial/gui_mini_tutorial_popup.h"
#include "tutorial/gui_tutorial.h"
#include "tutorial/tutorial_configures.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/kit.h"
#include "ui/screens/scene_canvases.h"

namespace {

// The canvas's order also tells LateUpdate which kind of tutorial is up, so the two values must
// stay different.
constexpr int kUnderPopups = CanvasOrder::kPopups - 10;
constexpr int kOverPopups = CanvasOrder::kPopups + 30;

constexpr Vec2 kRoundHoleSize{150, 150};
// A little above the offer, so that the fingertip comes down on it and not on the play button.
constexpr Vec2 kVideoOfferPlace{0, -48};

// So that a press meant for the game does not close a tutorial unread.
constexpr float kSecondsBeforeClosable = 0.5f;
constexpr float kSecondsAfterHiding = 0.5f;

} // namespace

TutorialMaskController& TutorialMaskController::Build(ComboTree& comboTree) {
    Node& root = Node::Create("Tutorial Canvas");
    auto& controller = root.Add<TutorialMaskController>();
    controller.m_comboTree = comboTree;
    controller.containerCanvas = root.Add<Canvas>(Engine::SortingLayer::UI, kUnderPopups);

    Node& overlay = root.AddChild("tutorial").Stretch().SetActive(false);
    overlay.Add<Button>().onClick.Connect(&controller, &TutorialMaskController::OnPressed);
    controller.holeLayout = overlay;
    controller.holeTrans = Kit::Group(overlay, "Hole", {}, kRoundHoleSize);
    controller.shadowImage = overlay.Add<Engine::SoftHole>();
    controller.shadowImage->SetColor(Kit::Palette::kShadow);
    controller.shadowImage->SetHole(controller.holeTrans);
    controller.UseRoundHole(1);
    controller.shadowImage->SetLaterMasks({Sprite::Load(rectangleTexture), Sprite::Load(fadeBorderHoleTexture)});

    controller.miniTutorialPopup = GUIMiniTutorialPopup::Build(root);
    controller.watchVideoContainerTrans = Kit::Group(root, "Video Offer", kVideoOfferPlace);
    return controller;
}

Zorvik::Board::BoardManager& TutorialMaskController::Board() {
    return *Zorvik::GameManager::s_Instance()->Board();
}

void TutorialMaskController::EnableTouch(bool enable) {
    Zorvik::GameManager::s_Instance()->EnableTouch(enable);
}

// A call while a tutorial shows takes that one over: the pause button is not covered a second
// time, and the earlier callbacks are replaced without having run.
void TutorialMaskController::ShowTutorial(Ref<Node> target, float transparent, Action onHided, Action afterWaiting,
                                          float waitingTime, Action onHiding) {
    // The overlay takes every press, the pause button's too, which waits faded until the overlay has gone.
    if (!std::exchange(shouldBeShownTutorial, true))
        GlobalUIManager::Instance().pauseMenu->Cover(true);
    m_onHided = std::move(onHided);
    m_onHiding = std::move(onHiding);
    SetCanPressBackground(false);
    WaitForEnableClose();

    holeLayout->SetActive(true);
    shadowImage->SetAlpha(transparent);
    m_target = target;
    // With no target the hole is switched off, and the shadow covers the whole screen.
    holeTrans->SetActive(static_cast<bool>(target));
    FollowTarget();
    StartRoutine(DoShowTutorial(std::move(afterWaiting), waitingTime));
}

Routine TutorialMaskController::DoShowTutorial(Action afterWaiting, float waitingTime) {
    co_await Seconds{waitingTime};
    Invoke(afterWaiting);
}

void TutorialMaskController::WaitForEnableClose() {
    StartRoutine(DoEnableClose());
}

Routine TutorialMaskController::DoEnableClose() {
    // Counted in real time because the drum lesson slows the game to 0.01 of its speed, where half
    // a second of game time would last 0.5 / 0.01 = 50 real seconds.
    co_await RealSeconds{kSecondsBeforeClosable};
    SetCanPressBackground(true);
}

// Until a press would close it, the overlay still swallows presses but takes none, so nothing offers it as pressable.
void TutorialMaskController::SetCanPressBackground(bool canPress) {
    m_canPressBackground = canPress;
    holeLayout->Get<Button>()->SetInteractable(canPress);
}

void TutorialMaskController::LateUpdate() {
    if (!shouldBeShownTutorial)
        return;
    // Done anew in each late update, so the hole stays on a target that moves.
    FollowTarget();
    // The shot that brought a tutorial on may also end the level.
    const bool isLevelOver = Zorvik::GameManager::s_Instance()->State() != Zorvik::GameState::Playing;
    // A tutorial laid over a popup is left alone here, since it may show while the game is in a
    // state other than Playing.
    if (isLevelOver && containerCanvas->SortingOrder() == kUnderPopups)
        Hide();
}

void TutorialMaskController::FollowTarget() const {
    if (m_target)
        holeTrans->SetPosition(m_target->Position());
}

void TutorialMaskController::OnPressed() {
    if (m_canPressBackground)
        Hide();
}

void TutorialMaskController::Hide() {
    // The flag falls before anything else, so a second Hide, even one made from a callback below,
    // does nothing.
    if (!std::exchange(shouldBeShownTutorial, false))
        return;
    GlobalUIManager::Instance().pauseMenu->Cover(false);
    holeLayout->SetActive(false);
    miniTutorialPopup->GetNode().SetActive(false);
    if (handTrans)
        BoardSpawner::Instance().Despawn(std::exchange(handTrans, nullptr));

    // Both callbacks leave their members before they run, and this one goes first: onHiding may
    // open another tutorial, which stores its own pair in the same members.
    StartRoutine(DoFinishHiding(std::exchange(m_onHided, nullptr)));
    Invoke(std::exchange(m_onHiding, nullptr));
}

// Holds its own copy of the action, so a tutorial that opens during the delay cannot replace it.
Routine TutorialMaskController::DoFinishHiding(Action onHided) {
    co_await Seconds{kSecondsAfterHiding};
    Invoke(onHided);
}

// Sets everything that a lesson may have changed about the hole: order, mask, pivot, size and
// scale. The scale multiplies the round size, so 2 gives a hole of 300 by 300.
void TutorialMaskController::UseRoundHole(float scale, const char* mask) {
    containerCanvas->SetSortingOrder(kUnderPopups);
    shadowImage->SetMask(Sprite::Load(mask));
    holeTrans->SetPivot(Anchor::kCenter).SetSize(kRoundHoleSize).SetLocalScale(scale);
}

// Leaves the hole's pivot and scale as the last lesson set them, so a caller must set both itself
// or call UseRoundHole first.
void TutorialMaskController::UsePopupHole(Vec2 size) {
    containerCanvas->SetSortingOrder(kOverPopups);
    shadowImage->SetMask(Sprite::Load(rectangleTexture));
    holeTrans->SetSize(size);
}

void TutorialMaskController::ShowMessage(Vec2 position, const std::string& message) const {
    constexpr float kStartScale = 0.6f;
    constexpr float kPopSeconds = 0.3f;
    Node& bubble = miniTutorialPopup->GetNode().SetActive(true).SetLocalScale(kStartScale);
    miniTutorialPopup->Configure(position, message);
    // In real time, since one tutorial all but stops the game.
    Tween::Scale(bubble, 1, kPopSeconds).SetEase(Ease::OutBack).SetRealTime();
}

// Choose the hole before calling this: the pointer is sorted one above the canvas's order at this
// moment, and would not follow a later change of it. The former pointer is despawned first, so
// there is one at a time.
Node& TutorialMaskController::ShowPointer(const char* prefabPath, Vec2 position) {
    BoardSpawner& spawner = BoardSpawner::Instance();
    if (handTrans)
        spawner.Despawn(handTrans);
    handTrans = spawner.SpawnOutsidePool(prefabPath, position);
    handTrans->GetInChildren<Skeleton>()->SetSorting(Engine::SortingLayer::UI, containerCanvas->SortingOrder() + 1);
    return *handTrans;
}

Node& TutorialMaskController::ShowHand(const Node& target, Vec2 offset) {
    return ShowPointer(PrefabManager::HandAnimation, target.Position() + offset);
}

void TutorialMaskController::CachedAnimationDataAsset() {
    // Reads m_currentLevel, so Configure must set the level before it calls this.
    m_cachedSkeletonDataAsset =
        TutorialConfigures::Shipped().GetTutorialDataByLevelIndex(m_currentLevel).SkeletonName();
}

bool TutorialMaskController::IsConfigured() const {
    return TutorialConfigures::Shipped().ContainsTutorialAtLevel(m_currentLevel);
}

std::string TutorialMaskController::EntryText() const {
    return Platform::Translate(
        TutorialConfigures::Shipped().GetTutorialDataByLevelIndex(m_currentLevel).localizationKey);
}

// Relies on Configure for both the level and the skeleton's name. Callers ask IsConfigured first,
// because a level without an entry would play the first entry's demonstration.
void TutorialMaskController::ShowGUITutorialPopup(Action onClosed, float backgroundTransparent) {
    const TutorialField& entry = TutorialConfigures::Shipped().GetTutorialDataByLevelIndex(m_currentLevel);
    Board().Display()->ShowTutorial().As<GUITutorial>()->Configure(
        m_cachedSkeletonDataAsset, entry.animationName, EntryText(), WhileAlive([onClosed] { Invoke(onClosed); }),
        backgroundTransparent);
}
