/*
 * Lists events on the side menu's page, first those that run and then those about to start.
 * Configure hides the existing cards and deals them out again through List and GetItem, with
 * m_itemIndex counting the cards in use. A press opens a popup according to the event's state and
 * closes the menu.
 */
#include "map/side_menu/gui_side_menu_events.h"

#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "events/event_remote_configures.h"
#include "events/popups/gui_up_coming_event_popup.h"
#include "map/hud/popup_queue.h"
#include "map/map_controller.h"
#include "map/side_menu/gui_side_menu.h"
#include "ui/kit/kit.h"

using State = GUISideMenu_EventItem::State;

GUISideMenu_Events& GUISideMenu_Events::Build(Node& page) {
    auto& events = page.Add<GUISideMenu_Events>();
    events.container = Kit::ScrollList(page, {}, GUISideMenu::kPageSize + Vec2{24, 0}).Content();
    return events;
}

void GUISideMenu_Events::Configure() {
    m_itemIndex = 0;
    m_items = container->GetAllInChildren<GUISideMenu_EventItem>(true);
    // Cards from an earlier listing are hidden first, so those that the new list does not need
    // stay out of sight.
    for (const Ref<GUISideMenu_EventItem>& item : m_items)
        item->GetNode().SetActive(false);

    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    // Once they run, the bank and the tree have icons of their own.
    for (const EventInstance& event : events.activeEvents)
        if (event->eventName != Const::RM_EVENT_NAME_PIGGY_BANK && event->eventName != Const::RM_EVENT_NAME_MONEY_TREE)
            List(event, State::BEGUN);
    for (const EventInstance& event : events.FindUpComingEvents())
        List(event, State::COMING);
    // Set even when nothing was listed, so an empty list still counts as a configured page.
    m_isInitialize = true;
}

void GUISideMenu_Events::List(const EventInstance& eventAtt, State state) {
    // It has a page of its own.
    if (eventAtt->eventName == Const::RM_EVENT_NAME_DAILY_QUESTS)
        return;
    GUISideMenu_EventItem& item = GetItem();
    item.Configure(eventAtt, state);
    // The callback holds a plain pointer to this page, which is why Destroy clears it on each
    // card.
    item.onPressed = [this](const EventInstance& event, State pressed) { HandleOnPressedEvent(event, pressed); };
}

GUISideMenu_EventItem& GUISideMenu_Events::GetItem() {
    // With two cards and three events, the third call finds the index equal to the size and builds
    // a card; a later listing reuses it.
    if (m_itemIndex == m_items.size()) {
        const Engine::BuildScope wiredBeforeAwake;
        m_items.push_back(GUISideMenu_EventItem::Build(*container));
    }
    GUISideMenu_EventItem& item = *m_items[m_itemIndex++];
    item.GetNode().SetActive(true);
    return item;
}

void GUISideMenu_Events::HandleOnPressedEvent(const EventInstance& eventAtt, State state) {
    // An event that has not begun gets the popup for upcoming events; a running one is opened by
    // name through the map.
    if (state == State::COMING) {
        GUIUpComingEventPopup::Open(eventAtt);
    } else {
        MapController::instance()->ShowEventPopupByEventName(eventAtt->eventName);
    }
    m_SideMenu->HideMenu();
}

void GUISideMenu_Events::Destroy() {
    for (const Ref<GUISideMenu_EventItem>& item : m_items)
        item->onPressed = nullptr;
}
