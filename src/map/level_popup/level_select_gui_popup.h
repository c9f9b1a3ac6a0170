// Stands between choosing a level and playing it: the level's stars and target, and what winning it would earn.
#pragma once

#include "ads/rewarded_video.h"
#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

#include <array>
#include <vector>

class BoosterVideoOffer;
class GUI3BoostersGroup;
class GUIDungeon_ProgressController;
class GUIRewardBoardAnimation;
class GUIRewardedItem;

// It shows DataManager's selected level and mode. In a level, its buttons replay and go back to the map.
class LevelSelectGUIPopup : public GUIBasePopup {
public:
    static constexpr char kName[] = "Popup_LevelSelect";

    static LevelSelectGUIPopup& Build(Node& parent);

    // The popup looks the target up by itself when it is shown.
    void Configure(int /*targetType*/, int /*targetAmount*/) {}

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOut() override;

    void ShowStar();
    void ConfigureDungeonProgress(const EventInstance& eventAtt);
    void HandleRewardsWithEvents();
    void RemoveRewardChilds();
    void AnimateEventRewards() { StartRoutine(DoAnimateEventRewards()); }
    void SpawnHand() { StartRoutine(DoSpawnHand()); }

    void PlayInGame();
    void StartWithBooster();
    void HandleOnWatchVideoRewardThenStartGame(bool succeed);
    void Close();
    void BackToMap();

    Ref<Node> container;
    Ref<Node> rewardBoosterContainer;
    Ref<Node> rewardContainer;
    Ref<Text> levelText;
    Ref<Image> headerImage, backgroundFrameImage;
    Ref<Text> descriptionText;
    Ref<Image> contentFrame;
    Ref<Node> hardLevelTag;
    std::array<Ref<Image>, 3> stars;
    Ref<Node> eventStreakCharacter;
    Ref<Text> rewardStreakAmountText;
    Ref<Node> rewardsGroup;
    Ref<BoosterVideoOffer> freeBoosterButton;
    Ref<Button> playButton, closeButton;
    Ref<GUI3BoostersGroup> streakRewardBoostersController;
    Ref<GUIRewardBoardAnimation> rewardBoardAnimation;
    Ref<GUIDungeon_ProgressController> dungeonProgressController;

    Sprite normalStarSprite, grayStarSprite;
    Sprite hardLevelHeaderSprite, hardLevelBackgroundFrameSprite, normalLevelHeaderSprite,
        normalLevelBackgroundFrameSprite;
    Sprite flumoLevelSprite, squirrelLevelSprite, chestnutLevelSprite, wormLevelSprite, bossLevelSprite;

private:
    static constexpr Color kHardTitleOutline = Color::Hex(0x3a1470);

    void ShowTarget();
    void ShowStreak(const EventInstance& streak);
    // Gives `rewardContainer` a row that fits that many rewards on the board.
    Node& AddRewardRow(int rewardCount);
    void ShowVideoOffer();
    // Centres the panel with all that it shows, and shrinks it where the screen is too low.
    void Arrange();
    Routine DoAnimateEventRewards();
    Routine DoSpawnHand();

    Ref<Node> m_panel, m_rows;
    // Holds the progress bar of an event map.
    Ref<Node> m_progressRow;
    Ref<Node> m_handAnimationRT;
    int m_targetType = 0;
    int m_targetAmount = 0;
    std::vector<EventRewardData> m_rewards;
    std::vector<Ref<GUIRewardedItem>> m_rewardItems;
    RewardedVideo m_video;
};
