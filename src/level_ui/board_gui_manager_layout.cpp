/*
 * Puts the hub on the board's node, builds the scene's canvases and gives the hub its references
 * to the bars, the shadow and the popup manager. Nothing belongs to a level yet: the bars are
 * filled and connected later, by BoardGUIManager::Configure. The popups are built here ahead of
 * use, and the hub's Show methods then fetch and queue them by name.
 */
#include "level_ui/board_gui_manager.h"

#include "level_ui/bars/board_status_bar.h"
#include "level_ui/bars/gui_booster_bar.h"
#include "level_ui/bars/gui_focus_area.h"
#include "level_ui/level_ui_order.h"
#include "level_ui/offers/gui_buy_moves_popup.h"
#include "level_ui/offers/gui_death_bubble_popup.h"
#include "level_ui/offers/gui_oom_with_streak_popup.h"
#include "level_ui/offers/gui_out_of_move_popup.h"
#include "level_ui/shop/buy_booster_gui.h"
#include "level_ui/shop/free_booster_gui.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "tutorial/gui_tutorial.h"
#include "ui/kit/kit.h"

BoardGUIManager& BoardGUIManager::Build(Node& board) {
    auto& hub = board.Add<BoardGUIManager>();
    const SceneCanvases canvases = SceneCanvases::Build();

    Node& bars = canvases.safeArea.AddChild("Bars").Stretch();
    // One canvas holds all three bars, so they share a single sorting order.
    bars.Add<Canvas>(Engine::SortingLayer::UI, LevelUiOrder::kBars);
    hub.focusAreaController = GUIFocusArea::Build(bars);
    hub.boardStatusBar = BoardStatusBar::Build(bars);
    hub.boosterBar = GUIBoosterBar::Build(bars);

    Node& shadow = Node::Create("Shadow Canvas");
    // No layer or order is given here, because the shadow methods take both with each call. The
    // shadow's node starts inactive.
    hub.shadowCanvas = shadow.Add<Canvas>();
    // The player goes on aiming through the shadow of a combo.
    hub.shadowBackground = Kit::Shadow(shadow.AddChild("Shadow").SetActive(false), 0).SetRaycastTarget(false);

    // The popups below are built under the node that carries this ScreenManager, the one that Open
    // and Queue ask for screens.
    hub.popupManager = canvases.popups.Get<ScreenManager>();
    GUIObjectivePopup::Build(canvases.popups);
    GUIWinPopup::Build(canvases.popups);
    GUILosePopup::Build(canvases.popups);
    FreeBooster_GUI::Build(canvases.popups);
    GUIOutOfMovePopup::Build(canvases.popups);
    GUIOOMWithStreakPopup::Build(canvases.popups);
    GUIDeathBubblePopup::Build(canvases.popups);
    GUIBuyMovesPopup::Build(canvases.popups);
    GUIQuitIngamePopup::Build(canvases.popups);
    GUIQuitStreakPopup::Build(canvases.popups);
    BuyBooster_GUI::Build(canvases.popups);
    GUITutorial::Build(canvases.popups);
    LevelSelectGUIPopup::Build(canvases.popups);
    return hub;
}
