// The panel that slides over the map from the left, with a tab for each of its four pages.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <array>

class GUISideMenuButton;
class GUISideMenu_Achievement;
class GUISideMenu_DailyQuest;
class GUISideMenu_Events;
class GUISideMenu_Screen;
class GUISideMenu_Settings;

class GUISideMenu : public BaseBehaviour {
public:
    enum class State { SHOWED, HIDED, ANIMATING };

    // The rectangle of every page, on the panel's background and below its header.
    static constexpr Vec2 kPageSize{500, 900};

    static GUISideMenu& Build(Node& safeArea);

    void Configure();
    void OnDestroy() override;

    void OpenSettings();
    void OpenArchivement();
    void OpenDailyQuest();
    void OpenEvent();
    void OnPressedBackground() { HideMenu(); }
    // Both are ignored while the panel slides.
    void ShowMenu();
    void HideMenu();
    void ConfigureAlertButtons();

    State CurrentState() const { return m_state; }

    float animationDuration = 0.3f;
    float closedPosX = 0, showedPosX = 0;
    Ref<GUISideMenu_Settings> m_Settings;
    Ref<GUISideMenu_DailyQuest> m_DailyQuest;
    Ref<GUISideMenu_Achievement> m_Achievement;
    Ref<GUISideMenu_Events> m_Events;
    Ref<Node> m_CommingSoonScreen;
    Ref<Image> shadowBackgroundImage;
    Ref<Button> shadowBackgroundButton;
    Ref<Node> paperBackground, normalRoundedBackground;
    Ref<Node> containerRectTransform;
    Ref<Text> headerText;
    Ref<GUISideMenuButton> settingButton, achievementButton, dailyQuestButton, eventButton;
    Sprite normalButtonSprite, selectedButtonSprite;

private:
    enum class Background { Paper, Rounded };

    std::array<Ref<GUISideMenu_Screen>, 4> Pages() const;
    // False while the panel slides.
    bool BeginOpeningTab(const char* header);
    void ShowPage(Node& page, Background background);
    void ShowPageOrCommingSoon(GUISideMenu_Screen& page, Background background);
    void ShowCommingSoonScreen();
    void HideAllScreens();
    void SelectTab(GUISideMenuButton& tab);
    void ResetButtons();
    void ResetShadowBackground();
    void SetState(State state);
    void Slide(float toX, float shadowAlpha, Action onArrived);

    State m_state = State::HIDED;
    Ref<Button> m_closeButton;
};
