/*
 * Assembles the node tree of the win popup and hands the popup references to the parts that change
 * later. The score, level and streak texts get no words here, since no result is read while
 * building. The column takes its sections in the order they are added: result, streak, quest rows,
 * buttons. The peeking figure, the tutorial bubble and the piggy bank's coins hang on the frame
 * outside that column, so they take no room in it. Clicks lead straight to the popup's own Replay,
 * GoToNextLevel and BackToMap.
 */
#include "level_ui/results/gui_win_popup.h"

#include "core/const.h"
#include "core/localization_key_consts.h"
#include "economy/piggy_bank/gui_piggy_bank_collect_coin.h"
#include "engine/particles/particle_system.h"
#include "events/progress/gui_quest_scroller.h"
#include "level_ui/bars/gui_3_boosters_group.h"
#include "level_ui/results/gui_win_content_animation.h"
#include "level_ui/results/result_popup_parts.h"
#include "tutorial/gui_mini_tutorial_popup.h"
#include "ui/kit/kit.h"

using ResultPopup::kSectionWidth;

namespace {

// The text is a child of the tilted picture and so tilts with it. The returned group sits on the
// picture's node, which lets one alpha fade picture and words together.
CanvasGroup& AddHighscoreBadge(Node& parent, Vec2 at) {
    Node& badge = Kit::Picture(parent, "level/high_score", at).GetNode().SetLocalRotation(-12);
    Text& text = Kit::Heading(badge, Kit::Term("win_high_score"), {0, 10}, 24, 84);
    text.SetWrap(true).SetLineSpacing(0.7f).GetNode().Sized(84, 76);
    Kit::Outline(text, Kit::Palette::kRibbonOutline);
    return badge.Add<CanvasGroup>();
}

} // namespace

GUIWinPopup& GUIWinPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIWinPopup>(parent, Const::POPUP_WIN, {});
    popup.m_levelText = frame.title;
    popup.m_closeButton = frame.close->GetNode();
    frame.close->onClick.Connect(&popup, &GUIWinPopup::BackToMap);
    Skeleton& figure = ResultPopup::AddPeekingFigure(frame, "win_friend", 0.5f);
    popup.m_guiWinContentAnimation = figure.GetNode().Add<GUIWinContentAnimation>(figure);
    Node& column = Kit::PopupColumn(frame);

    Node& result = Kit::Group(column, "Result", {}, {kSectionWidth, 276});
    popup.m_stars = Kit::Stars(result, {0, 50});
    for (int star = 0; star < kStarCount; ++star) {
        auto& twinkle = popup.m_stars[star]->GetNode().AddChild("Twinkle").Add<ParticleSystem>("win_star_twinkle");
        // Otherwise the twinkle would play as soon as its node turns active, whether or not its
        // star was earned.
        twinkle.SetPlayOnEnable(false);
        popup.m_starsEffect[star] = twinkle;
    }
    popup.m_scoreText = Kit::Number(result, {}, {0, -84}, 68, 270);
    popup.m_highscoreBadge = AddHighscoreBadge(result, {204, -88});

    Node& streak = Kit::Inset(column, {}, {kSectionWidth, 104}).GetNode().SetName("Streak");
    // The inset itself is the group, so switching off this one node takes the flame, number, label
    // and boosters with it.
    popup.m_streakRewardGroup = streak;
    Kit::Icon(streak, "level/streak_flame", {-178, 4}, 96);
    // Shares the flame's x and is added after it, so that the number is drawn on top.
    popup.m_streakLevelText = Kit::Heading(streak, {}, {-178, -10}, 38, 60);
    Kit::Label(streak, Kit::Term("win_top_streak"), {-4, 0}, 34, 240);
    popup.m_streakRewardController = GUI3BoostersGroup::Build(streak, {172, 0}, {104, 104});

    popup.m_questScroller = GUIQuestScroller::Build(column);

    Node& buttons = Kit::Group(column, "Buttons", {}, {kSectionWidth, 124});
    Button& replay = Kit::RoundButton(buttons, "replay", "ui/icon_replay", {-170, -4});
    replay.onClick.Connect(&popup, &GUIWinPopup::Replay);
    Button& next = Kit::PillButton(buttons, "next", Kit::Term(LocalizationKeyConsts::BUTTON_NEXT), {68, -4});
    next.onClick.Connect(&popup, &GUIWinPopup::GoToNextLevel);
    // The hand taps the button's right end.
    popup.m_continueButtonTrans = Kit::Group(next.GetNode(), "Hand Target", {112, -30});
    popup.m_continueButtonText = Kit::LabelOf(next);
    // The array has kButtonCount slots, so another button here needs a larger constant too.
    popup.m_buttons = {replay, next, *frame.close};

    // The bubble hangs below the buttons, where it hides neither the stars nor the score.
    Node& container = Kit::Group(frame.body, "Tutorial").At(Anchor::kBottom, 0, -200);
    popup.m_miniTutorialPopup = GUIMiniTutorialPopup::Build(container);
    popup.m_piggyBankCollectCoin = GUIPiggyBankCollectCoin::Build(frame.content);
    return popup;
}
