/*
 * Builds the canvas that outlives scenes as one node tree, and gives the manager a reference to
 * each piece as it is made. The safe area takes the pieces that react to screen edges, a stretched
 * container takes the popups, and the covers come last, straight under the root. What waits for a
 * later call is switched off here, so showing it is a matter of activating a node that already
 * exists.
 */
#include "core/debug/fps_display.h"
#include "economy/offers/gui_high_pack_popup.h"
#include "economy/offers/gui_special_offer_popup.h"
#include "economy/piggy_bank/gui_piggy_bank_breaking.h"
#include "economy/shop/gui_shop_popup.h"
#include "economy/shop/purchased_coin_gui.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton.h"
#include "events/popups/gui_streak_popup.h"
#include "map/hud/target_screen.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/gui_transition_screen.h"
#include "ui/global/internet_checker.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/kit.h"
#include "ui/popups/gui_credit_popup.h"
#include "ui/popups/gui_no_connection_popup.h"
#include "ui/popups/gui_welcome_back_popup.h"
#include "ui/screens/scene_canvases.h"
#include "ui/widgets/canvas_resize.h"

namespace {

// The shadow lives in a safe area, and has to reach past it to the edges of the screen.
constexpr float kShadowOverhang = 300;

// Returned inactive: the manager's loading calls only toggle this node.
Node& AddLoadingCover(Node& parent) {
    Node& cover = Kit::Shadow(parent.AddChild("Loading Screen")).GetNode();
    cover.AddChild("Spinner").At(0, 40).Add<Skeleton>("loading_spinner");
    Kit::Heading(cover, Kit::Term("home_loading"), {0, -130}, 44);
    return cover.SetActive(false);
}

} // namespace

void GlobalUIManager::Build(Node& root) {
    auto& ui = root.Add<GlobalUIManager>();
    ui.m_FPSManager = root.Add<FPSDisplay>();
    Node& safeArea = CanvasResize::BuildCanvas(root, CanvasOrder::kGlobal);
    ui.m_safeArea = safeArea;
    ui.mainCanvas = root.Get<Canvas>();

    ui.shadowBackground = Kit::Shadow(safeArea.AddChild("shadow"), 0);
    // A negative margin moves every edge outwards, here 300 units past the safe area. The button
    // sits on the same node, so it is off whenever the shadow is.
    ui.shadowBackgroundButton = ui.shadowBackground->GetNode().Stretch(-kShadowOverhang).SetActive(false).Add<Button>();
    ui.pauseMenu = PauseMenu::Build(safeArea);
    // The menu's parent is turned half way round, so x -100 points off the right side. With the
    // corner at -6, 48, the menu waits 94 past the right edge and 52 below the top.
    ui.pauseMenu->GetNode().SetAnchoredPosition(kPauseMenuHidden);
    ui.m_internetChecker = InternetChecker::Build(safeArea);

    Node& popups = root.AddChild("Popups").Stretch();
    ui.m_popupsContainer = popups;
    ui.m_shopPopup = GUIShopPopup::Build(popups);
    ui.m_purchasedPopup = PurchasedCoin_GUI::Build(popups);
    ui.m_purchasedFailedPopup = PurchasedCoin_GUI::BuildFailed(popups);
    ui.m_creditPopup = GUICreditPopup::Build(popups);
    ui.m_streakPopup = GUIStreakPopup::Build(popups);
    ui.m_comebackPopup = GUIWelcomeBackPopup::Build(popups);
    ui.m_noConnectionPopup = GUINoConnectionPopup::Build(popups);
    ui.m_saleOffPopup = GUISpecialOfferPopup::Build(popups);
    ui.m_highPackPopup = GUIHighPackPopup::Build(popups);
    ui.m_breakPiggyBank = GUIPiggyBankBreaking::Build(popups);
    // Has to follow the last popup's Build, as it reaches only the children that exist by now.
    for (const Ref<Node>& popup : popups.Children())
        popup->SetActive(false);

    ui.targetScreen = TargetScreen::Build(root);
    ui.loadingScreen = AddLoadingCover(root);
    // Its own node stays active, and only the cover inside it is off.
    ui.transitionScreen = GUITransitionScreen::Build(root);
}

void RegisterGlobalUITemplates() {
    Engine::Templates::Register(GlobalUIManager::kTemplatePath, GlobalUIManager::Build);
}
