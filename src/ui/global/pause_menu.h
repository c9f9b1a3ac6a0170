// The button in every scene's corner that fans out back, music, sound and credits.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

class PauseMenu : public BaseBehaviour {
public:
    static PauseMenu& Build(Node& parent);

    void Configure();
    bool CanUseMenu() const { return m_canUseMenu; }
    void SetCanUseMenu(bool canUse);
    // Something that takes every press, a popup or a lesson, comes over the button or goes. The button waits, faded,
    // until every cover has gone; a new scene starts with none.
    void Cover(bool covered);
    void ClearCovers();
    // Open or opening.
    bool IsPausing() const { return isPausing; }
    // The frame that the menu's position is measured in, and that moves with it from scene to scene.
    Node& Corner() const { return *GetNode().Parent(); }

    void Show();
    void Close(bool willShowOtherPopup);
    // Closed at once and without a word, for a scene change.
    void Fold();

    void OnPausePressed();
    void OnSoundPressed();
    void OnMusicPressed();
    void OnBackPressed();
    void OnClickCredit();
    void ClearBackButtonListener() {}
    Tween FadeButton(int index, float fadeFactor, float duration);

    // The menu button itself.
    Ref<Button> pauseButton;
    std::vector<Ref<Node>> buttons;
    std::vector<Ref<Image>> buttonImages;
    Sprite soundOn, soundOff, musicOn, musicOff;
    int leftOffsetX = 20;

    Signal<> onShownPauseMenu;
    // With whether another popup follows.
    Signal<bool> onHidedPauseMenu;
    Signal<> onPressedBack;
    Signal<> onPressedCredit;
    // With the duration, and what a press on the background is to do.
    Signal<float, Action> onShowingMenu;
    Signal<float> onHidingMenu;

private:
    Routine DoShow();
    Routine DoClose(bool willShowOtherPopup);
    // Answers with the duration.
    float Fan(bool out);
    void StopFanning();
    void SetAnimating(bool animating);
    bool IsReady() const { return m_canUseMenu && !isAnimating && m_covers == 0; }
    // The menu button looks as it answers: faded while it would ignore a press.
    void RefreshReady();
    void RefreshIcons();
    void LeaveFor(const Signal<>& request);

    bool m_canUseMenu = true;
    int m_covers = 0;
    Vec2 buttonSize{};
    bool isPausing = false;
    bool isAnimating = false;
    Tween m_fan;
};
