/*
 * Assembles the lose popup's nodes once and wires its buttons to the handlers. The sections are
 * added to one column from top to bottom, and the popup keeps references to those that Configure
 * and OnShow later fill, show or hide.
 */
#include "level_ui/results/gui_lose_popup.h"

#include "core/const.h"
#include "core/localization_key_consts.h"
#include "engine/skeleton/skeleton.h"
#include "events/dungeon/gui_dungeon_progress_controller.h"
#include "events/progress/gui_quest_scroller.h"
#include "level_ui/results/booster_video_offer.h"
#include "level_ui/results/result_popup_parts.h"
#include "ui/kit/kit.h"

using ResultPopup::kSectionWidth;

GUILosePopup& GUILosePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUILosePopup>(parent, Const::POPUP_LOSE, {});
    popup.m_levelIdText = frame.title;
    popup.m_closeButton = frame.close->GetNode();
    frame.close->onClick.Connect(&popup, &GUILosePopup::BackToMap);
    Node& column = Kit::PopupColumn(frame);

    Node& regret = Kit::Group(column, "Regret", {}, {kSectionWidth, 340});
    Kit::Group(regret, "Mascot", {0, -100}).SetLocalScale(0.68f).Add<Skeleton>("mascot").Play("lose", true);
    Kit::Label(regret, Kit::Term("lose_message"), {0, -138}, 46, kSectionWidth);

    popup.m_questScroller = GUIQuestScroller::Build(column);
    popup.m_dungeonProgressController = GUIDungeon_ProgressController::Build(column);
    // Starts hidden because ConfigureDungeonProgress only switches it on; in modes without an
    // event map it returns early and leaves this state alone.
    popup.m_dungeonProgressController->GetNode().SetActive(false);

    popup.m_retryWithBooster = BoosterVideoOffer::Build(column, LocalizationKeyConsts::RETRY_WITH_A, {});
    popup.m_retryWithBooster->onClick.Connect(&popup, &GUILosePopup::ReplayWithBooster);

    Button& replay = Kit::IconButton(column, "replay", "ui/icon_replay", Kit::Term("ig_retry_btn"), {});
    replay.onClick.Connect(&popup, &GUILosePopup::Replay);
    popup.m_replayButton = replay.GetNode();
    // Both replay and okay are built, and Configure later picks one. Okay shares its handler with
    // the close button, so both report BACK_TO_MAP.
    Button& okay = Kit::PillButton(column, "continue", Kit::Term("ig_okay_btn"), {});
    okay.onClick.Connect(&popup, &GUILosePopup::BackToMap);
    popup.m_okayButton = okay.GetNode();
    return popup;
}
