// The path of the daily quests, where each is played or skipped, claimed, and waited for. The side menu has one, and
// the daily-quest popup another. All its state is the event instance's.
#pragma once

#include "engine/render/sprite.h"
#include "events/event_prefs_attribute.h"
#include "map/side_menu/gui_side_menu_screen.h"

#include <vector>

class GUIDailyQuestNode;
struct EventConditionData;

class GUISideMenu_DailyQuest : public GUISideMenu_Screen {
public:
    // In a node of GUISideMenu::kPageSize.
    static GUISideMenu_DailyQuest& Build(Node& page);

    void Configure();

    // The event may have moved on since the page was drawn. A button that is out of date only draws it again.
    void Play();
    void Claim();
    void SkipQuest();
    void SkipWaitingNextQuest();

    Ref<Node> questContainer, rewardContainer;
    Ref<Node> claimRewardGroup, playQuestGroup, waitNextQuestGroup, waitForUnlockingQuestGroup;
    Ref<Button> playButton;
    Ref<Text> nextQuestTimeText, skipQuestAmountText, skipWaitingAmountText, levelUnlockText;
    Ref<Node> skipQuestCoin;
    // For every fifth node, in order; the last serves all further ones.
    std::vector<Sprite> giftBoxSprites;

private:
    enum class Stage { NotRunning, Play, Claim, Wait, Finished };

    Stage CurrentStage() const;
    const EventConditionData& CurrentQuest() const;
    // Plays the button's sound, and tells whether the event is still at the stage that the button was shown for.
    bool AcceptPress(Stage expected);
    // Does not save. Opens the coin shop when the coins are short.
    static bool TakeCoins(int price);

    // One node for each quest, spread along the road.
    void LayOutNodes(int count);
    Sprite GiftBoxOf(int questNumber) const;
    Vec2 PlaceAbove(const GUIDailyQuestNode& node) const;

    void HideFooter();
    void ConfigureFooter();
    void ConfigureClaimRewardGroup();
    void ConfigurePlayQuestGroup(int skipQuestPrize);
    void ConfigureWaitNextQuestGroup(double startTime, double waitingDuration, int skipWaitingNextQuestPrize);
    void ConfigureUnlockingGroup(std::string message);
    std::string UnlockMessage() const;
    Routine ExcuteTime(double startTime, double duration);
    void ConfigureRewards(const std::vector<EventRewardData>& rewards);
    void MoveRewardContainer(Vec2 fromPos, Vec2 toPos);

    std::vector<Ref<GUIDailyQuestNode>> m_questNodes;
    EventInstance m_eventAtt;
    const EventRemoteData* m_eventData = nullptr;
    RoutineHandle m_countTimeFunc;
    Tween m_rewardMove;
};
