// The popup of the win streak. It is also where the streak changes: it grows after a win and is lost after a loss.
#pragma once

#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"
#include "events/popups/event_popup.h"

#include <vector>

class EventCountdown;
class GUICustomMarkProgress;

class GUIStreakPopup : public EventPopup {
public:
    enum class State { NORMAL, WIN, LOSE };
    enum class ActionState { NEXT_LEVEL, BACK_TO_MAP, NONE };

    // What one milestone needs and gives.
    struct Board {
        Ref<Node> node;
        Ref<Node> rewardContainer;
        Ref<Image> image, glow, mark;
        Ref<Text> targetWinCountText;
    };

    static GUIStreakPopup& Build(Node& parent);

    void Configure(State state, std::function<void(ActionState)> onAnimationOutEnd);
    State StreakState() const { return m_state; }
    void OnShow() override;
    void OnAnimationOutEnd() override;

    void Play();
    void Close();

    // Milestones beyond the boards are not shown.
    std::vector<Board> boards;
    Ref<Text> currentStreakLevel, messageText;
    Ref<Skeleton> characterAnimation;
    Ref<EventCountdown> countdown;
    Sprite normalRewardBoardSprite, highlightRewardBoardSprite, backgroundRewardBoosterSprite;
    Ref<GUICustomMarkProgress> progressBar;
    // The fill at the bar's start and at each board.
    std::vector<float> levelProgressArray;

private:
    void ConfigureBoosterImages(const EventRemoteData& eventData);
    void ConfigureRemainingTime(double startTime, double duration);
    void ConfigureProgress(const EventRemoteData& eventData);
    void UpdateStreak(const EventRemoteData& eventData);
    void AnimateProgress();
    Routine DoAnimateProgress(int target);
    void HighlightBoardStreak();

    State m_state = State::NORMAL;
    EventInstance m_eventAtt;
    ActionState m_actionState = ActionState::NEXT_LEVEL;
    std::function<void(ActionState)> m_onAnimationOutEnd;
};
