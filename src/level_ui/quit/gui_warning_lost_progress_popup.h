// The base of the popups that list, tag by tag, what the player would lose by giving the level up.
#pragma once

#include "board/model/ball_type.h"
#include "events/event_reward_data.h"
#include "ui/screens/gui_base_popup.h"

#include <string>
#include <vector>

class GUILostProgressTag;

class GUIWarningLostProgressPopup : public GUIBasePopup {
public:
    // Reads the running level and builds the tags, which stay out of sight until the popup has slid in.
    void Configure();
    void ConfigureProgressTags();
    void HideAllTags();
    GUILostProgressTag& SpawnTag(int indexOffset);
    // The event rewards that winning this level would unlock, one entry for each kind: the same as the level popup
    // showed, so a level of an event map or of the daily quest counts for that event alone.
    std::vector<EventRewardData> GetRewardsWithEvents() const;

    void OnAnimationInEnd() override;
    void AnimateProgressTags();
    // Hides the buttons, and brings them in one after another.
    void ConfigureButtons();
    void AnimateButtons();

    Ref<Node> progressTagsContainer;
    std::vector<Ref<Node>> buttonArrayRectTrans;

protected:
    // Adds a heading and the list to the popup's column.
    void BuildTagList(Node& column);

private:
    void AddTag(const std::string& icon, const std::string& name, int amount, bool canShowAmount = true);
    void AddEventTags();
    void FitTags() const;
    int TargetAmountOf(BallType kind) const { return m_targetBallType == kind ? m_levelTargetAmount : 0; }
    Routine DoAnimateProgressTags();
    Routine DoAnimateButtons();

    int m_levelTargetAmount = 0;
    int m_targetCompletedAmount = 0;
    int m_currentStars = 0;
    BallType m_targetBallType = BallType::QuestFlumo;
    std::vector<Ref<GUILostProgressTag>> m_progressTags;
};
