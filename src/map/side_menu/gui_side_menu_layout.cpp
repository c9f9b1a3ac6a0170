/*
 * Builds the node tree of the side menu and wires its buttons: first the shadow, then the sliding
 * panel with its tabs, backgrounds, pages, header and close button. Tabs and pages are children of
 * the panel, so moving that one node moves them all. The order matters where a step reads members
 * set by an earlier one. Configure needs a finished menu, because its state changes touch the four
 * tabs, the close button and the shadow.
 */
#include "map/side_menu/gui_side_menu.h"

#include "engine/ui/canvas.h"
#include "events/daily_quest/gui_side_menu_daily_quest.h"
#include "map/side_menu/gui_side_menu_button.h"
#include "map/side_menu/gui_side_menu_events.h"
#include "map/side_menu/gui_side_menu_settings.h"
#include "ui/kit/kit.h"
#include "ui/screens/scene_canvases.h"

namespace {

// Over the pause button, under the popups.
constexpr int kCanvasOrder = CanvasOrder::kPopups / 2;
constexpr Vec2 kPanelSize{588, 1060};
constexpr float kPanelY = 8;
constexpr Vec2 kTabSize{124, 100};
// Tabs are 100 high, so this pitch leaves a gap of 2 between neighbours.
constexpr float kTabPitch = 102;
// The shadow reaches past the safe area to the edges of any screen.
constexpr float kShadowOverhang = 400;

GUISideMenuButton& AddTab(GUISideMenu& menu, std::string name, std::string_view icon, int place,
                          void (GUISideMenu::*open)()) {
    // Places count upwards from the panel's lower end: place 0 lies at y -430 and place 3 at -124.
    // At x 336 a tab spans 274 to 398, so it overlaps the panel's edge at 294 by 20 and sticks out
    // for the rest.
    const Vec2 at{kPanelSize.x / 2 + 42, 100 - kPanelSize.y / 2 + kTabPitch * static_cast<float>(place)};
    Image& image = Kit::Plate(*menu.containerRectTransform, "map_ui/tab", at, kTabSize).SetRaycastTarget(true);
    Node& node = image.GetNode().SetName(std::move(name));
    Kit::Icon(node, icon, {10, 3}, 66);
    Kit::MakeButton(node).onClick.Connect(&menu, open);

    auto& tab = node.Add<GUISideMenuButton>();
    tab.buttonImage = image;
    tab.alertIcon = Kit::Badge(node, "!", {44, 32}, Kit::Tone::Red, 38).node.SetActive(false);
    return tab;
}

Node& AddPage(Node& panel, std::string name) {
    // Pages start inactive, and opening a tab activates the one it needs.
    return Kit::Group(panel, std::move(name), {0, -36}, GUISideMenu::kPageSize).SetActive(false);
}

Node& AddCommingSoon(Node& panel) {
    Node& page = AddPage(panel, "Coming Soon");
    Kit::Glow(page, {0, 110}, 500);
    Kit::Picture(page, "ui/mascot", {0, 110});
    Kit::Label(page, Kit::Term("map_coming_soon"), {0, -130}, 56);
    Kit::Body(page, Kit::Term("map_coming_soon_note"), {0, -230}, {440, 110});
    return page;
}

} // namespace

GUISideMenu& GUISideMenu::Build(Node& safeArea) {
    Node& root = safeArea.AddChild("Side Menu").Stretch();
    root.Add<Canvas>(Engine::SortingLayer::UI, kCanvasOrder);
    auto& menu = root.Add<GUISideMenu>();

    Node& shadow = root.AddChild("menu_shadow");
    menu.shadowBackgroundImage = Kit::Shadow(shadow);
    menu.shadowBackgroundButton = shadow.Stretch(-kShadowOverhang).Add<Button>();
    menu.shadowBackgroundButton->onClick.Connect(&menu, &GUISideMenu::OnPressedBackground);
    // This uses both the image and the button of the shadow, so it follows their assignment.
    menu.ResetShadowBackground();

    // Positions are those of the panel's middle, measured from the left edge. Shown at 308, the
    // panel leaves a margin of 14. Closed at -304, its right edge lies at -10, but the tabs, 336
    // further right, still reach from -30 to 94 and can be pressed.
    menu.showedPosX = kPanelSize.x / 2 + 14;
    menu.closedPosX = -kPanelSize.x / 2 - 10;
    Node& panel = Kit::Group(root, "Panel", {}, kPanelSize).At(Anchor::kLeft, menu.closedPosX, kPanelY);
    // AddTab hangs its tabs on this node, so it must be set before the first call.
    menu.containerRectTransform = panel;

    menu.normalButtonSprite = Sprite::Load("map_ui/tab");
    menu.selectedButtonSprite = Sprite::Load("map_ui/tab_selected");
    menu.settingButton = AddTab(menu, "menu", "map_ui/tab_settings", 0, &GUISideMenu::OpenSettings);
    menu.achievementButton = AddTab(menu, "achievements", "map_ui/tab_achievements", 1, &GUISideMenu::OpenArchivement);
    menu.dailyQuestButton = AddTab(menu, "daily_quest", "map_ui/tab_daily_quest", 2, &GUISideMenu::OpenDailyQuest);
    menu.eventButton = AddTab(menu, "events", "map_ui/tab_events", 3, &GUISideMenu::OpenEvent);

    Kit::Wood(panel, {}, kPanelSize);
    const Vec2 sheet = kPanelSize - Vec2{44};
    menu.paperBackground = Kit::Plate(panel, "ui/panel_paper", {}, sheet).GetNode();
    // One background is on and the other off from the start, the same rule that ShowPage keeps.
    menu.normalRoundedBackground = Kit::Plate(panel, "ui/inset_dark", {}, sheet).GetNode().SetActive(false);

    menu.m_Settings = GUISideMenu_Settings::Build(AddPage(panel, "Settings"));
    menu.m_DailyQuest = GUISideMenu_DailyQuest::Build(AddPage(panel, "Daily Quest"));
    menu.m_Achievement = AddPage(panel, "Achievement").Add<GUISideMenu_Achievement>();
    menu.m_Events = GUISideMenu_Events::Build(AddPage(panel, "Events"));
    menu.m_CommingSoonScreen = AddCommingSoon(panel);
    // Pages need the way back to the menu, for instance to close it after a press on an event.
    // Pages() reads the four members, so this waits until all of them are set.
    for (const Ref<GUISideMenu_Screen>& page : menu.Pages())
        page->m_SideMenu = menu;

    menu.headerText = Kit::Ribbon(panel, {}, {0, kPanelSize.y / 2 - 12}, 0.95f);
    menu.m_closeButton = Kit::CloseButton(panel, kPanelSize / 2.0f - Vec2{50, 24});
    // The close button and the shadow share one handler, so both close the menu in the same way.
    menu.m_closeButton->onClick.Connect(&menu, &GUISideMenu::OnPressedBackground);
    return menu;
}
