// Pays the milestone that an event has reached, doubled after a video. It shows its entries one at a time:
//
//     popup.ConfigureData(eventName);
//     popup.ConfigureDelegates(onPressed);
//     manager.AddPopup(Const::POPUP_QUEST_REWARD_EVENT, PopupAction::NORMAL, true);
#pragma once

#include "ads/rewarded_video.h"
#include "events/event_prefs_attribute.h"
#include "events/popups/event_popup.h"

#include <deque>
#include <optional>

class GUIQuestRewardPopup : public EventPopup {
public:
    enum class State { CLOSE, CONTINUE };
    using Callback = std::function<void(State)>;

    static GUIQuestRewardPopup& Build(Node& parent);

    void ConfigureData(std::string eventName);
    // For the entry that was added last.
    void ConfigureDelegates(Callback onPressed);
    // Whether an entry is about to count that event's next milestone as paid.
    bool IsAboutToPay(std::string_view eventName) const;

    void OnShow() override;
    void OnAnimationInEnd() override;
    void OnAnimationOutEnd() override;

    void Continue();
    void WatchVideoToDoubleRewards();

    Ref<Node> rewardContainer, doubleRewardButton;
    Ref<Text> titleText, messageText, highlightMessageText;
    Ref<Node> characterTrans, levelCharacterSpawnTrans, otherCharacterSpawnTrans;
    Ref<Skeleton> characterAnimation;

private:
    struct Entry {
        std::string eventName;
        Callback onPressed;
    };
    // The milestone on show. It lasts until it is collected, so that an interruption neither skips nor repeats it.
    struct Payment {
        EventInstance eventAtt;
        Callback onPressed;
        // A copy, which the video may double.
        std::vector<EventRewardData> rewards;
        int milestone = 0;
        int target = 0;
        bool canDouble = false;
        // Owed since the points reached it, rather than only once this popup has opened.
        bool wasEarned = false;
        bool isCounted = false;
        // This popup has counted it as paid and stored it as owed.
        bool isOwed = false;
    };

    std::optional<Payment> TakeNextPayment();
    void Describe(const Payment& payment);
    void ConfigureGUIRewards();
    void CountMilestone();
    void Collect(State answer);
    std::string Placement() const;
    void HandleOnWatchVideoRewardCompleted(bool succeed);
    Routine DoShowFirework();

    std::deque<Entry> m_remainingEventNameQueue;
    std::optional<Payment> m_payment;
    RewardedVideo m_video;
    Ref<Node> m_firework;
};
