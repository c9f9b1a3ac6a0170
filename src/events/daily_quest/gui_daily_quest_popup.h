// Introduces the daily quests, with the side menu's page inside it.
#pragma once

#include "ui/screens/gui_base_popup.h"

#include <functional>

class GUISideMenu_DailyQuest;

class GUIDailyQuestPopup : public GUIBasePopup {
public:
    enum class State { PLAY, CLOSE };

    // As Const::POPUP_DAILY_QUEST_EVENT.
    static GUIDailyQuestPopup& Build(Node& parent);

    void Configure(std::function<void(State)> onAnimationOutEnd);
    void OnShow() override;
    void OnAnimationOutEnd() override;

    void Play();
    void Close();

private:
    Ref<GUISideMenu_DailyQuest> m_dailyQuestController;
    State m_state = State::PLAY;
    std::function<void(State)> m_onAnimationOutEnd;
};
