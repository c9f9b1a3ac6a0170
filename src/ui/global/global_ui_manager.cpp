/*
 * Looks after the interface that outlives a scene: the pause menu and its shadow, the connection
 * badge, the shared popups and the covers shown between scenes. SceneLoaded hangs these pieces on
 * the new scene's canvases and finds its popup manager, and PrepareSceneChange takes them back
 * before the scene ends, so the two must alternate. The fields m_popupManager and
 * m_canShowWelcomeBackPopup carry the state between them: the first is null in a scene without a
 * popup canvas, and the second holds the welcome popup back during a change. The focus handlers at
 * the end decide what greets a returning player.
 */
#include "ui/global/global_ui_manager.h"

#include "ads/ads_manager_all.h"
#include "core/const.h"
#include "core/debug/fps_display.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/scene_names.h"
#include "core/tag_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "map/hud/target_screen.h"
#include "platform/analytics.h"
#include "ui/global/gui_transition_screen.h"
#include "ui/global/internet_checker.h"
#include "ui/global/pause_menu.h"
#include "ui/popups/gui_credit_popup.h"
#include "ui/popups/gui_welcome_back_popup.h"

namespace {

constexpr float kPauseMenuShownX = 50;
constexpr float kPauseMenuSlideSeconds = 0.3f;
constexpr float kShadowAlpha = 0.7f;

} // namespace

Ref<Camera> GlobalUIManager::MainCamera() const {
    return Camera::Main();
}

float GlobalUIManager::FPS() const {
    return m_FPSManager->FPS();
}

void GlobalUIManager::Start() {
    Engine::Scenes::OnLoaded().Connect(this, &GlobalUIManager::SceneLoaded);
    pauseMenu->Configure();
    pauseMenu->onShowingMenu.Connect(this, &GlobalUIManager::OnShowingPauseMenu);
    pauseMenu->onHidingMenu.Connect(this, &GlobalUIManager::OnHidingPauseMenu);
    pauseMenu->onPressedCredit.Connect(this, &GlobalUIManager::HandleOnPressedCredit);
    transitionScreen->Configure();
    // The scene already active was loaded before the connection above was made, so it is set up by
    // hand.
    SceneLoaded(Engine::Scenes::ActiveName());
}

void GlobalUIManager::SceneLoaded(const std::string& scene) {
    pauseMenu->SetCanUseMenu(true);
    pauseMenu->ClearCovers();
    pauseMenu->GetNode().SetAnchoredPosition(kPauseMenuHidden);
    // A scene without a main canvas leaves the shared pieces where they are.
    if (const Ref<Node> canvas = Node::FindByTag(TagManager::MAIN_CANVAS))
        MoveSharedPiecesTo(*canvas->Find("SafeArea"));
    m_canUseShadowBackground = scene == SceneNames::kGamePlay;
    InternetChecker::instance()->show = true;
    InternetChecker::instance()->PlaceFor(scene);
    SetupPopupsBaseOnScene();
}

void GlobalUIManager::MoveSharedPiecesTo(Node& parent) {
    // Last come last drawn: the badge must lie under the shadow, as the scene's own icons do.
    m_internetChecker->GetNode().SetParent(parent, Keep::LocalPose);
    shadowBackground->GetNode().SetParent(parent, Keep::LocalPose);
    pauseMenu->Corner().SetParent(parent, Keep::LocalPose);
}

std::vector<Ref<GUIBasePopup>> GlobalUIManager::GlobalPopups() const {
    std::vector popups{m_shopPopup,     m_purchasedPopup,    m_purchasedFailedPopup, m_creditPopup,   m_streakPopup,
                       m_comebackPopup, m_noConnectionPopup, m_saleOffPopup,         m_highPackPopup, m_breakPiggyBank};
    // Empty references are dropped here, so the callers can dereference what they get without a
    // test.
    std::erase(popups, nullptr);
    return popups;
}

void GlobalUIManager::SetupPopupsBaseOnScene() {
    const Ref<Node> canvas = Node::FindByTag(TagManager::POPUP_CANVAS);
    // Assigned even when no canvas is found, so a pointer to the former scene's manager is not
    // kept.
    m_popupManager = canvas ? canvas->GetInChildren<ScreenManager>() : nullptr;
    if (m_popupManager)
        for (const Ref<GUIBasePopup>& popup : GlobalPopups())
            m_popupManager->AddScreen(*popup);
}

void GlobalUIManager::GetBackAllPopups() {
    for (const Ref<GUIBasePopup>& popup : GlobalPopups())
        popup->RemoveEvents();
}

void GlobalUIManager::ReleaseResources() {
    // The scene runs on while the cover closes, and its timers and routines may still ask for popups.
    if (m_popupManager)
        m_popupManager->Retire();
}

// Ends the scene's hold on the shared pieces. The popups are retired first, then their events are
// removed, and last the menu and the shadow are put back to rest and moved home.
void GlobalUIManager::PrepareSceneChange() {
    ReleaseResources();
    m_canShowWelcomeBackPopup = false;
    GetBackAllPopups();

    // Whatever the menu was doing belongs to the scene that is ending.
    Tween::KillAll(pauseMenu->GetNode());
    pauseMenu->Fold();
    // The fade is killed before the alpha is set, or a fade still running would write over the 0
    // in its next step.
    Tween::KillAll(shadowBackground);
    shadowBackground->SetAlpha(0);
    shadowBackground->GetNode().SetActive(false);
    MoveSharedPiecesTo(*m_safeArea);
}

// Returns the length of the show animation, or 0 if no new one is started. A request that finds
// the screen in SHOW and still moving is kept and tried again when the movement ends; the length
// returned for it leaves out that wait. Just one request is kept this way. A request that finds
// the screen visible in some other case is dropped along with its onComplete.
float GlobalUIManager::ShowTransitionScreen(Action onComplete) {
    const bool isClosed = transitionScreen->CurrentState() == GUITransitionScreen::State::SHOW;
    if (isClosed && transitionScreen->IsMoving() && !m_waitingTransition.IsRunning()) {
        m_waitingTransition = StartRoutine(DoShowTransitionOnceOpen(std::move(onComplete)));
        return transitionScreen->showAnimationDuration;
    }
    if (transitionScreen->IsVisible())
        return 0;
    PrepareSceneChange();
    return transitionScreen->Show(std::move(onComplete));
}

Routine GlobalUIManager::DoShowTransitionOnceOpen(Action onComplete) {
    while (transitionScreen->IsMoving())
        co_await NextFrame{};
    // Goes through the full method again, so the visibility is tested afresh and the scene is
    // prepared only if the screen really starts to show.
    ShowTransitionScreen(std::move(onComplete));
}

float GlobalUIManager::HideTransitionScreen(Action onComplete) {
    // Set before the early return, so the welcome popup is allowed again even if the screen was
    // already hidden.
    m_canShowWelcomeBackPopup = true;
    if (transitionScreen->CurrentState() == GUITransitionScreen::State::HIDE)
        return 0;
    return transitionScreen->Hide(std::move(onComplete));
}

void GlobalUIManager::ShowTargetScreen() {
    PrepareSceneChange();
    targetScreen->Show();
}

void GlobalUIManager::HideTargetScreen() {
    m_canShowWelcomeBackPopup = true;
    targetScreen->Hide();
}

bool GlobalUIManager::IsCovered() const {
    return transitionScreen->IsVisible() || targetScreen->IsShown() || loadingScreen->IsActiveSelf();
}

bool GlobalUIManager::IsSceneBehindPopups() const {
    // Needs a scene with a popup canvas, as the manager is dereferenced without a test.
    const ScreenManager& popups = *m_popupManager;
    return popups.ScreenQueueCount() > 0 || !popups.Breadcrumbs().empty() || pauseMenu->IsPausing() ||
           IsChangingScene();
}

void GlobalUIManager::ShowPauseMenu(float offsetX) {
    // The offset is added to the resting place: 20 slides the menu to x = 70.
    Tween::AnchoredMoveX(pauseMenu->GetNode(), offsetX + kPauseMenuShownX, kPauseMenuSlideSeconds)
        .SetEase(Ease::InQuart);
}

void GlobalUIManager::HidePauseMenu() {
    Tween::AnchoredMoveX(pauseMenu->GetNode(), kPauseMenuHidden.x, kPauseMenuSlideSeconds).SetEase(Ease::OutQuart);
}

void GlobalUIManager::OnShowingPauseMenu(float duration, const Action& onPressedBackground) {
    DoFadeBackground(true, duration, onPressedBackground);
}

void GlobalUIManager::OnHidingPauseMenu(float duration) {
    DoFadeBackground(false, duration, {});
}

void GlobalUIManager::HandleOnPressedCredit() {
    ShowCreditPopup([this] { onHidedCreditPopup(); });
}

void GlobalUIManager::ShowCreditPopup(Action onAnimationOutEnd) {
    auto& popup = m_popupManager->GetScreenByName<GUICreditPopup>(Const::POPUP_CREDIT);
    popup.Configure(std::move(onAnimationOutEnd));
    m_popupManager->Show(popup);
}

// Fades the shadow behind the pause menu in or out. When hiding, it stops taking presses as the
// fade begins, not when it ends, so the scene beneath can be pressed straight away.
void GlobalUIManager::DoFadeBackground(bool shouldBeShown, float time, Action onPressed) {
    shadowBackground->GetNode().SetActive(true);
    shadowBackground->SetRaycastTarget(shouldBeShown);
    if (shouldBeShown) {
        shadowBackgroundButton->SetInteractable(true);
        // Cleared first, so a press runs the latest action and not those of earlier openings as
        // well.
        shadowBackgroundButton->onClick.Clear();
        shadowBackgroundButton->onClick.Connect(this, [onPressed] { Invoke(onPressed); });
    }

    // An earlier fade-out has to go before a new fade starts, or its completion would switch off a
    // shadow that has just been shown again.
    Tween::KillAll(shadowBackground);
    const Tween fade =
        Tween::Fade(shadowBackground, shouldBeShown && m_canUseShadowBackground ? kShadowAlpha : 0, time);
    if (!shouldBeShown)
        fade.OnComplete(this, [this] { shadowBackground->GetNode().SetActive(false); });
}

void GlobalUIManager::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        Platform::GetAnalytics().LogEvent(Const::KEY_LOST_FOCUS, {{"screen", DataManager::CurrentScreenName()}});
        return;
    }
    try {
        // A standard exception raised while handling the return is logged and goes no further than
        // this callback.
        HandleScreenFocus();
    } catch (const std::exception& error) {
        Logger::d("HandleScreenFocus Error: {}", error.what());
    }
}

void GlobalUIManager::HandleScreenFocus() {
    // Read once at the start, because the type may be reset to NORMAL below and the last test
    // needs the one the player came back from. After WATCH_VIDEO, for example,
    // onCloseFullScreenAds is still raised.
    const ScreenType screenType = DataManager::CurrentScreenType();
    Logger::d("Handle Application Focus: {}", static_cast<int>(screenType));

    if (!DataManager::IsNativeScreenType(screenType))
        WelcomeBack();
    else if (screenType != ScreenType::IAP_NATIVE)
        DataManager::SetCurrentScreenType(ScreenType::NORMAL);

    if (screenType == ScreenType::SHOW_INTERSTITIAL_ADS || screenType == ScreenType::WATCH_VIDEO)
        onCloseFullScreenAds();
}

void GlobalUIManager::WelcomeBack() {
    // Skipped while other popups are queued, and from the start of a scene change until its cover
    // is told to hide.
    if (m_popupManager && m_popupManager->ScreenQueue().empty() && m_canShowWelcomeBackPopup) {
        auto& popup = m_popupManager->GetScreenByName<GUIWelcomeBackPopup>(Const::POPUP_WELCOME_BACK);
        // Raised with true before the popup is queued and with false when it has gone, so
        // listeners get the two in pairs.
        onWelcomePopupShowHide(true);
        popup.Configure([this] { onWelcomePopupShowHide(false); });
        m_popupManager->AddPopup(Const::POPUP_WELCOME_BACK);
    }

    // Without a ready remote configuration neither the ad nor the money tree below is touched, but
    // the welcome popup has already been dealt with.
    if (!RemoteConfigManager::InstanceExists() || !RemoteConfigManager::Instance().HasInitialized())
        return;
    const Ref<BaseScreen> current = m_popupManager ? m_popupManager->Current() : nullptr;
    const bool isShopping = current && current->GetNode().Name() == Const::POPUP_IAP_SHOP;
    // A player who left from the shop gets no ad on coming back. The money tree is configured
    // either way.
    if (const Ref<AdsManager_All> ads = AdsManager_All::Instance(); ads && !isShopping)
        ads->ShowAdsByScreen(AdsConsts::SCREEN_LOST_FOCUS);
    RemoteConfigManager::Instance().MoneyTree().Configure();
}
