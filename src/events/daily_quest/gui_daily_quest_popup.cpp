/*
 * Wraps the daily-quest page in a popup and reports how the player left it. Play and Close each
 * store the outcome before they hide the popup, because the callback given to Configure gets that
 * value only after the hiding animation has ended.
 */
#include "events/daily_quest/gui_daily_quest_popup.h"

#include "core/const.h"
#include "events/daily_quest/gui_side_menu_daily_quest.h"
#include "map/side_menu/gui_side_menu.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

GUIDailyQuestPopup& GUIDailyQuestPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIDailyQuestPopup>(
        parent, Const::POPUP_DAILY_QUEST_EVENT, {.title = Kit::Term("event_name_daily_quest"), .size = {592, 1010}});
    frame.close->onClick.Connect(&popup, &GUIDailyQuestPopup::Close);

    Node& page = Kit::Group(frame.body, "Daily Quest", {0, -14}, GUISideMenu::kPageSize);
    popup.m_dailyQuestController = GUISideMenu_DailyQuest::Build(page);
    // The page's own Build has already connected its handler to this button. One press therefore
    // reaches both, and the popup hides even when the page rejects the press as out of date.
    popup.m_dailyQuestController->playButton->onClick.Connect(&popup, &GUIDailyQuestPopup::Play);
    return popup;
}

void GUIDailyQuestPopup::Configure(std::function<void(State)> onAnimationOutEnd) {
    m_state = State::PLAY;
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
}

void GUIDailyQuestPopup::OnShow() {
    GUIBasePopup::OnShow();
    m_dailyQuestController->Configure();
}

void GUIDailyQuestPopup::Play() {
    m_state = State::PLAY;
    HidePopup();
}

void GUIDailyQuestPopup::Close() {
    m_state = State::CLOSE;
    HidePopup();
}

void GUIDailyQuestPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // It has only made way, as it does for the coin shop.
    if (screenManager->WillShow(*this))
        return;
    Invoke(m_onAnimationOutEnd, m_state);
}
