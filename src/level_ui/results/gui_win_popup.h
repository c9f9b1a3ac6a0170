// Ends a won level: reveals the stars and a new high score, shows what the win did for the running events, and asks
// where to go next.
#pragma once

#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

#include <array>

class GUI3BoostersGroup;
class GUIMiniTutorialPopup;
class GUIPiggyBankCollectCoin;
class GUIWinContentAnimation;
class GUIQuestScroller;

class GUIWinPopup : public GUIBasePopup {
public:
    enum class State { ANIMATING, DONE };
    enum class ActionState { REPLAY, NEXT_LEVEL, BACK_TO_MAP, STREAK, NONE };

    static GUIWinPopup& Build(Node& parent);

    // Reads the result of the running level.
    void Configure(std::function<void(ActionState)> onAnimationOutEnd);

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut() override;
    void OnAnimationOutEnd() override;
    void LateUpdate() override;

    // The buttons wait until this is over.
    bool IsAnimating() const;
    void Replay();
    void GoToNextLevel();
    void BackToMap();

private:
    static constexpr int kStarCount = 3;
    static constexpr int kButtonCount = 3;

    void ConfigureGUIStreakReward();
    void ConfigureRewardProgress();
    void ConfigureClaimButton(bool canShowClaim);
    Routine DoAnimate(int starsGained);
    static void ScaleStar(Image& star);
    static void ShowEarningStarEffect(Vec2 position);
    Routine DoShowHighscore();
    void AnimateCompleted();
    void ConfigureTutorial();
    Routine DoShowMiniTutorial();
    Routine DoShowHand();
    void Choose(ActionState action);

    Ref<Text> m_scoreText;
    Ref<Text> m_levelText;
    Ref<CanvasGroup> m_highscoreBadge;
    Ref<Text> m_continueButtonText;
    Ref<Node> m_continueButtonTrans;
    Ref<GUIMiniTutorialPopup> m_miniTutorialPopup;
    Ref<Node> m_closeButton;
    // Replay, continue and close, which wait for the reveal.
    std::array<Ref<Button>, kButtonCount> m_buttons;
    std::array<Ref<Image>, kStarCount> m_stars;
    std::array<Ref<ParticleSystem>, kStarCount> m_starsEffect;
    Ref<GUIQuestScroller> m_questScroller;
    Ref<GUIPiggyBankCollectCoin> m_piggyBankCollectCoin;
    Ref<Node> m_streakRewardGroup;
    Ref<GUI3BoostersGroup> m_streakRewardController;
    Ref<Text> m_streakLevelText;
    Ref<GUIWinContentAnimation> m_guiWinContentAnimation;

    State m_state = State::ANIMATING;
    ActionState m_actionState = ActionState::NONE;
    std::function<void(ActionState)> m_onAnimationOutEnd;
    int m_score = 0;
    int m_gainedStars = 0;
    bool m_CanShowHighscore = false;
    // Both are empty unless this win counts towards a streak.
    EventInstance m_eventStreakAtt;
    const EventRemoteData* m_eventStreakData = nullptr;
    bool m_canClaimReward = false;
    Ref<Node> m_handAnimation;
};
