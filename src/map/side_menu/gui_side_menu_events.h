// The side menu's list of the live events that run, and of those about to start.
#pragma once

#include "map/side_menu/gui_side_menu_event_item.h"
#include "map/side_menu/gui_side_menu_screen.h"

#include <vector>

class GUISideMenu_Events : public GUISideMenu_Screen {
public:
    // Fills the page's node.
    static GUISideMenu_Events& Build(Node& page);

    void Configure();
    // The next free entry, made if there is none.
    GUISideMenu_EventItem& GetItem();
    void HandleOnPressedEvent(const EventInstance& eventAtt, GUISideMenu_EventItem::State state);
    void Destroy() override;

    Ref<Node> container;

private:
    void List(const EventInstance& eventAtt, GUISideMenu_EventItem::State state);

    std::vector<Ref<GUISideMenu_EventItem>> m_items;
    std::size_t m_itemIndex = 0;
};
