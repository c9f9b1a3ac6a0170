// The base of the side menu's pages.
#pragma once

#include "core/base_behaviour.h"

class GUISideMenu;

class GUISideMenu_Screen : public Engine::Component {
public:
    // Whether the page has anything to show; otherwise its tab says "coming soon".
    bool IsInitialize() const { return m_isInitialize; }
    // Whether its tab wears the alert mark.
    bool HasGotNotice() const { return m_hasGotNotice; }

    // The menu is being destroyed.
    virtual void Destroy() {}

    Ref<GUISideMenu> m_SideMenu;

protected:
    bool m_isInitialize = false;
    bool m_hasGotNotice = false;
};

// There are no achievements, so this page never has anything to show.
class GUISideMenu_Achievement : public GUISideMenu_Screen {};
