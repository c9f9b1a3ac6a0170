// Ends a lost level: back to the map, another try, or another try with a booster for a video.
#pragma once

#include "ads/rewarded_video.h"
#include "ui/screens/gui_base_popup.h"

class BoosterVideoOffer;
class GUIDungeon_ProgressController;
class GUIQuestScroller;

class GUILosePopup : public GUIBasePopup {
public:
    enum class Action { BACK_TO_MAP, REPLAY, REPLAY_WITH_BOOSTER };

    static GUILosePopup& Build(Node& parent);

    // The callback runs once the popup has slid out, not at the press of a button.
    void Configure(bool canRetryWithBooster, std::function<void(Action)> onAnimationOutEnd);

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    void BackToMap();
    void Replay();
    void ReplayWithBooster();
    // Receives the outcome of the video that ReplayWithBooster starts; only success closes the
    // popup.
    void HandleOnWatchVideoRewardThenReplay(bool succeed);

private:
    void ConfigureRewardProgress();
    void ConfigureDungeonProgress();
    void Choose(Action action);

    Ref<Text> m_levelIdText;
    Ref<BoosterVideoOffer> m_retryWithBooster;
    Ref<Node> m_closeButton;
    // Configure shows either this button or m_replayButton, never both.
    Ref<Node> m_okayButton;
    Ref<Node> m_replayButton;
    Ref<GUIDungeon_ProgressController> m_dungeonProgressController;
    Ref<GUIQuestScroller> m_questScroller;

    RewardedVideo m_video;
    // Closing without going through Choose reports this default on a popup that has made no choice
    // yet.
    Action m_action = Action::BACK_TO_MAP;
    std::function<void(Action)> m_onAnimationOutEnd;
};
