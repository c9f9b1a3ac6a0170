// The interface that lasts the whole run: the pause menu, the covers between scenes and the popups of every scene. It
// also hands out the current scene's popup manager.
#pragma once

#include "core/singleton.h"
#include "ui/screens/screen_manager.h"

class FPSDisplay;
class GUIBasePopup;
class GUITransitionScreen;
class InternetChecker;
class PauseMenu;
class TargetScreen;

class GlobalUIManager : public PersistentSingleton<GlobalUIManager> {
public:
    enum class AllScenes { HOME, MAP, IN_GAME };

    static constexpr char kTemplatePath[] = "Prefabs/Global Canvas";
    static void Build(Node& root);

    // From the start of a scene change it takes requests but shows nothing.
    Ref<ScreenManager> PopupManager() const { return m_popupManager; }
    Ref<Camera> MainCamera() const;
    float FPS() const;

    // One of the two Shows must precede every scene load: it takes the pause menu back from the scene.
    // A cover that is opening closes again once it is open. One that is closing or closed answers 0 and never calls.
    float ShowTransitionScreen(Action onComplete);
    // Answers 0, and never calls, unless the cover is closed.
    float HideTransitionScreen(Action onComplete = {});
    void ShowTargetScreen();
    void HideTargetScreen();
    // By the transition, target or loading screen.
    bool IsCovered() const;
    // Whether a popup is up or waiting, the pause menu open or the scene ending: the scene behind is not the player's.
    bool IsSceneBehindPopups() const;
    // From when a cover starts to close until the next scene lifts it.
    bool IsChangingScene() const { return !m_canShowWelcomeBackPopup; }

    void ShowPauseMenu(float offsetX = 0);
    void HidePauseMenu();
    void ShowShadowBackground(float time, Action onPressed) { DoFadeBackground(true, time, std::move(onPressed)); }
    void HideShadowBackground(float time) { DoFadeBackground(false, time, {}); }
    void ShowCreditPopup(Action onAnimationOutEnd);
    void ShowLoadingScreen() { loadingScreen->SetActive(true); }
    void HideLoadingScreen() { loadingScreen->SetActive(false); }
    void ReleaseResources();

    void Start() override;
    void OnFocus(bool hasFocus) override;

    Ref<Canvas> mainCanvas;
    Ref<GUITransitionScreen> transitionScreen;
    Ref<TargetScreen> targetScreen;
    Ref<Image> shadowBackground;
    Ref<Button> shadowBackgroundButton;
    Ref<PauseMenu> pauseMenu;
    Ref<Node> loadingScreen;
    AllScenes previousScene = AllScenes::HOME;

    Signal<> onHidedCreditPopup;
    Signal<bool> onWelcomePopupShowHide;
    Signal<> onCloseFullScreenAds;

private:
    static constexpr Vec2 kPauseMenuHidden{-100, 100};

    void SceneLoaded(const std::string& scene);
    // The pieces that every scene shows in its own canvas, below its popups: the offline badge, the pause menu's
    // shadow and the pause menu, in that order.
    void MoveSharedPiecesTo(Node& parent);
    void SetupPopupsBaseOnScene();
    void PrepareSceneChange();
    void GetBackAllPopups();
    std::vector<Ref<GUIBasePopup>> GlobalPopups() const;
    Routine DoShowTransitionOnceOpen(Action onComplete);

    void OnShowingPauseMenu(float duration, const Action& onPressedBackground);
    void OnHidingPauseMenu(float duration);
    void HandleOnPressedCredit();
    void DoFadeBackground(bool shouldBeShown, float time, Action onPressed);

    void HandleScreenFocus();
    void WelcomeBack();

    Ref<FPSDisplay> m_FPSManager;
    // Where the pause menu waits between two scenes.
    Ref<Node> m_safeArea;
    Ref<InternetChecker> m_internetChecker;
    Ref<Node> m_popupsContainer;
    Ref<GUIBasePopup> m_shopPopup;
    Ref<GUIBasePopup> m_purchasedPopup;
    Ref<GUIBasePopup> m_purchasedFailedPopup;
    Ref<GUIBasePopup> m_creditPopup;
    Ref<GUIBasePopup> m_streakPopup;
    Ref<GUIBasePopup> m_comebackPopup;
    Ref<GUIBasePopup> m_noConnectionPopup;
    Ref<GUIBasePopup> m_saleOffPopup;
    Ref<GUIBasePopup> m_highPackPopup;
    Ref<GUIBasePopup> m_breakPiggyBank;

    Ref<ScreenManager> m_popupManager;
    RoutineHandle m_waitingTransition;
    bool m_canUseShadowBackground = false;
    bool m_canShowWelcomeBackPopup = true;
};

void RegisterGlobalUITemplates();
