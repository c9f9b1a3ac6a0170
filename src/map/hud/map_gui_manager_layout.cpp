/*
 * Builds the node tree of the map's HUD and stores the parts that later code needs in the
 * MapGUIManager it returns. Timed events are split between a folding column and a fixed row, while
 * the offers have a column of their own. The methods that configure the icons dereference these
 * references, so Build has to run before them. The columns and the row also carry
 * ClearOfThePlayer, by which MapRest finds and reshapes them.
 */
#include "map/hud/map_gui_manager.h"

#include "ads/ads_consts.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "economy/widgets/gui_special_event_icon.h"
#include "engine/ui/grid_layout.h"
#include "events/icons/gui_event_icon.h"
#include "map/hud/clear_of_the_player.h"
#include "map/map_controller.h"
#include "ui/kit/kit.h"

namespace {

// Used both between the cells of a column and between the event maps in their row.
constexpr float kIconGap = 6;
constexpr float kEdgeGap = 8;
// To fit below the side menu's tabs.
constexpr float kEventMapScale = 0.8f;

// A column of icons hung from a top corner, below the bar. It may fold into more columns to leave the player's
// surroundings clear.
Node& AddIconColumn(Node& parent, std::string name, Vec2 corner) {
    Node& column = Kit::Grid(parent, {}, 1, MapGUIManager::kIconSlot, {kIconGap, kIconGap}).SetName(std::move(name));
    column.Get<Engine::GridLayout>()->SetChildAlignment(corner);
    // Pivot and anchor are the same corner, so the column keeps its place there however it folds.
    // The sign of the gap points inward: -8 from the right edge, 8 from the left.
    column.SetPivot(corner).At(corner, corner.x > 0.5f ? -kEdgeGap : kEdgeGap, -MapGUIManager::kTopBarHeight);
    // MapRest gathers these components once, when it first settles, so a group has to have its own
    // by then.
    column.Add<ClearOfThePlayer>(MapGUIManager::kIconSlot.y);
    return column;
}

} // namespace

MapGUIManager& MapGUIManager::Build(Node& safeArea) {
    Node& root = safeArea.AddChild("Map GUI").Stretch();
    auto& gui = root.Add<MapGUIManager>();

    Node& purse = Kit::Group(root, "shop", {}, {280, 88}).At(Anchor::kTopLeft, 152, -52);
    gui.goldLabel = Kit::CoinPlate(purse, {-22, 0}, {224, 68}).text;
    Node& plus = Kit::Icon(purse, "ui/round_green", {104, -3}, 72).GetNode();
    Kit::Icon(plus, "ui/icon_plus", {0, 4}, 42);
    // The handler's reference leads to the component on the root node, not to a local of Build, so
    // it outlasts this call.
    Kit::MakeButton(purse).onClick.Connect(&gui, [&gui] {
        SoundManager::Instance().PlayButtonPressed();
        gui.ShowGoldShop();
    });

    gui.eventColumn = AddIconColumn(root, "Events", Anchor::kTopRight);
    gui.unlockLevelIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_UNLOCK_LEVEL);
    gui.eventStreakIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_HOT_STREAK);
    gui.eventSaveIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_SAVE_BABY);
    gui.saveSquirrelsIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_SAVE_SQUIRRELS);
    gui.collectChestnutIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_COLLECT_CHESTNUTS);
    gui.collectStarsIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_COLLECT_STARS);
    gui.levelRushIcon = GUIEventIcon::Build(*gui.eventColumn, Const::RM_EVENT_NAME_LEVEL_RUSH);
    // Seven icons fill the column, so the event maps have the free corner. The row does not fold: the side menu's
    // tabs stand above it.
    Node& eventMaps = Kit::Row(root, {}, kIconGap).SetName("Event Maps").SetPivot(Anchor::kBottomLeft);
    // Raised by the banner's height, so that an ad along the bottom edge does not cover the row.
    eventMaps.At(Anchor::kBottomLeft, kEdgeGap, AdsConsts::kBannerHeight).SetLocalScale(kEventMapScale);
    eventMaps.Add<ClearOfThePlayer>(MapGUIManager::kIconSlot.y);
    gui.eventMapRow = eventMaps;
    gui.climbTreeIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_CLIMB_TREE);
    gui.treasureHuntIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_TREASURE_HUNT);
    gui.tournamentIcon = GUIEventIcon::Build(eventMaps, Const::RM_EVENT_NAME_TOURNAMENT);
    gui.offerColumn = AddIconColumn(root, "Offers", Anchor::kTopLeft);
    gui.piggyBankIcon = GUISpecialEventIcon::BuildPiggyBank(*gui.offerColumn);
    // The controller is looked up at the click, so it need not exist yet while the HUD is being
    // built.
    gui.piggyBankIcon->button->onClick.Connect(&gui, [] { MapController::instance()->ShowPiggyBankPopup(); });
    gui.moneyTreeIcon = GUISpecialEventIcon::BuildMoneyTree(*gui.offerColumn);
    gui.moneyTreeIcon->button->onClick.Connect(&gui, [] { MapController::instance()->OnPressedMoneyTreeIcon(); });
    // Left empty here for other code to fill. It gets no ClearOfThePlayer, unlike the columns and
    // the row.
    gui.upComingSlot = Kit::Group(root, "Coming Up").At(Anchor::kBottomRight, -12, AdsConsts::kBannerHeight + 12);
    return gui;
}
