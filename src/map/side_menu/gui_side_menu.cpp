/*
 * Runs the side menu as a small state machine: HIDED, ANIMATING while the panel slides, then
 * SHOWED, and back the same way. Opening a tab goes through BeginOpeningTab, which refuses during
 * a slide and clears the old page; then the new page or the coming soon screen is shown, and
 * SelectTab slides the panel in if it was hidden. Slide is the one way into ANIMATING, and its
 * callback sets the resting state. The map can be moved again only once the panel has closed.
 */
#include "map/side_menu/gui_side_menu.h"

#include "core/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/daily_quest/gui_side_menu_daily_quest.h"
#include "map/map_controller.h"
#include "map/side_menu/gui_side_menu_button.h"
#include "map/side_menu/gui_side_menu_events.h"
#include "map/side_menu/gui_side_menu_settings.h"
#include "ui/kit/buttons.h"

namespace {

constexpr float kShadowAlpha = 0.6f;

} // namespace

void GUISideMenu::Configure() {
    SetState(State::HIDED);
    ResetButtons();
    ResetShadowBackground();
    m_DailyQuest->Configure();
    m_Settings->Configure();
    m_Events->Configure();
    // The marks come last, so that the pages are asked for news after they have been configured.
    ConfigureAlertButtons();
}

void GUISideMenu::OnDestroy() {
    // The events page, for one, drops the callbacks here through which its entries reach back to
    // it.
    for (const Ref<GUISideMenu_Screen>& page : Pages())
        page->Destroy();
}

std::array<Ref<GUISideMenu_Screen>, 4> GUISideMenu::Pages() const {
    return {m_Settings, m_DailyQuest, m_Achievement, m_Events};
}

void GUISideMenu::ConfigureAlertButtons() {
    achievementButton->ShowHideAlertIcon(m_Achievement->HasGotNotice());
    eventButton->ShowHideAlertIcon(m_Events->HasGotNotice());
    dailyQuestButton->ShowHideAlertIcon(m_DailyQuest->HasGotNotice());
}

void GUISideMenu::OpenSettings() {
    if (!BeginOpeningTab("SETTINGS"))
        return;
    ShowPage(m_Settings->GetNode(), Background::Paper);
    SelectTab(*settingButton);
}

void GUISideMenu::OpenArchivement() {
    if (!BeginOpeningTab("ACHIEVEMENT"))
        return;
    ShowPageOrCommingSoon(*m_Achievement, Background::Rounded);
    SelectTab(*achievementButton);
}

void GUISideMenu::OpenDailyQuest() {
    if (!BeginOpeningTab("DAILY QUEST"))
        return;
    // A page stays active from before it is configured, or its routines would not run.
    m_DailyQuest->GetNode().SetActive(true);
    // The page is configured anew on each opening, so its content is current, and the marks on the
    // tabs are then refreshed to match.
    m_DailyQuest->Configure();
    ConfigureAlertButtons();
    ShowPageOrCommingSoon(*m_DailyQuest, Background::Paper);
    SelectTab(*dailyQuestButton);
}

void GUISideMenu::OpenEvent() {
    if (!BeginOpeningTab("EVENTS"))
        return;
    m_Events->GetNode().SetActive(true);
    m_Events->Configure();
    ConfigureAlertButtons();
    ShowPageOrCommingSoon(*m_Events, Background::Rounded);
    SelectTab(*eventButton);
}

bool GUISideMenu::BeginOpeningTab(const char* header) {
    if (m_state == State::ANIMATING)
        return false;
    SoundManager::Instance().PlayButtonPressed();
    // ShowPage switches a page on but no other one off, so the old page has to go first. A caller
    // that gets true must therefore show something.
    HideAllScreens();
    headerText->SetText(header);
    return true;
}

void GUISideMenu::ShowPage(Node& page, Background background) {
    page.SetActive(true);
    paperBackground->SetActive(background == Background::Paper);
    normalRoundedBackground->SetActive(background == Background::Rounded);
}

void GUISideMenu::ShowPageOrCommingSoon(GUISideMenu_Screen& page, Background background) {
    if (page.IsInitialize()) {
        ShowPage(page.GetNode(), background);
    } else {
        // The daily quest and events tabs have already activated their page to configure it, so it
        // is switched off again before the coming soon screen takes its place.
        page.GetNode().SetActive(false);
        ShowCommingSoonScreen();
    }
}

void GUISideMenu::ShowCommingSoonScreen() {
    ShowPage(*m_CommingSoonScreen, Background::Paper);
}

void GUISideMenu::HideAllScreens() {
    for (const Ref<GUISideMenu_Screen>& page : Pages())
        page->GetNode().SetActive(false);
    m_CommingSoonScreen->SetActive(false);
}

void GUISideMenu::SelectTab(GUISideMenuButton& tab) {
    // ShowMenu does nothing when the panel is already out, so changing tabs swaps the page without
    // a slide.
    ShowMenu();
    // All four tabs go back to normal before one is marked; the other way round, the mark would be
    // wiped.
    ResetButtons();
    tab.ConfigureTexture(selectedButtonSprite);
}

void GUISideMenu::ResetButtons() {
    for (const Ref<GUISideMenuButton>& tab : {settingButton, achievementButton, dailyQuestButton, eventButton})
        tab->ConfigureTexture(normalButtonSprite);
}

void GUISideMenu::ResetShadowBackground() {
    shadowBackgroundButton->SetInteractable(false);
    // While the menu is hidden the shadow is invisible and lets presses through to what lies below
    // it.
    shadowBackgroundImage->SetRaycastTarget(false).SetAlpha(0);
}

void GUISideMenu::ShowMenu() {
    if (m_state != State::HIDED)
        return;
    // The shadow catches presses from the start of the slide, before the map itself is locked on
    // arrival.
    shadowBackgroundImage->SetRaycastTarget(true);
    Slide(showedPosX, kShadowAlpha, [this] {
        SetState(State::SHOWED);
        MapController::instance()->SetCanMoveMap(false);
    });
}

void GUISideMenu::HideMenu() {
    if (m_state == State::ANIMATING)
        return;
    ResetButtons();
    Slide(closedPosX, 0, [this] {
        SetState(State::HIDED);
        // The shadow is reset only on arrival, so it goes on catching presses while the panel
        // slides away.
        ResetShadowBackground();
        MapController::instance()->SetCanMoveMap(true);
    });
}

// The tabs and the close button ignore presses while the panel slides, and look it.
void GUISideMenu::SetState(State state) {
    m_state = state;
    const bool isReady = state != State::ANIMATING;
    for (const Ref<GUISideMenuButton>& tab : {settingButton, achievementButton, dailyQuestButton, eventButton})
        Kit::SetReady(*tab->GetNode().Get<Button>(), isReady);
    Kit::SetReady(*m_closeButton, isReady);
    // The shadow keeps its own fade: until a press on it would close the menu, it only swallows presses.
    shadowBackgroundButton->SetInteractable(state == State::SHOWED);
}

void GUISideMenu::Slide(float toX, float shadowAlpha, Action onArrived) {
    // Tabs and the close button are off from here on. The callback must set SHOWED or HIDED, or
    // they would stay off.
    SetState(State::ANIMATING);
    // The fade and the slide share one duration, so the shadow settles as the panel arrives.
    Tween::Fade(shadowBackgroundImage, shadowAlpha, animationDuration);
    Tween::AnchoredMoveX(containerRectTransform, toX, animationDuration).OnComplete(this, std::move(onArrived));
}
