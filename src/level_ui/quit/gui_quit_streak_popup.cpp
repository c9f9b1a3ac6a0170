/*
 * Warns that giving up ends the win streak, and reports the answer after the popup has animated
 * out. Configure stores the event and the callback, OnShow writes the warning, and the buttons go
 * through Choose to OnAnimationOutEnd.
 */
#include "level_ui/quit/gui_quit_streak_popup.h"

#include "core/const.h"
#include "level_ui/offers/offer_pieces.h"
#include "ui/kit/kit.h"

GUIQuitStreakPopup& GUIQuitStreakPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIQuitStreakPopup>(parent, Const::POPUP_QUIT_IN_GAME_WITH_STREAK,
                                                     {.title = Kit::Term("quit_level_title"), .size = {592, 680}});
    // The cross counts as playing on, so only the red button can end the streak.
    frame.close->onClick.Connect(&popup, &GUIQuitStreakPopup::Resume);

    constexpr Vec2 kFlamePlace{0, 128};
    Kit::Glow(frame.body, kFlamePlace, 340);
    Kit::Icon(frame.body, "offers/streak_flame_sad", kFlamePlace, 260);
    popup.messageText = Kit::Body(frame.body, "", {0, -74}, {480, 120}, 32);

    Kit::PillButton(frame.body, "quit", Kit::Term("give_up"), {-138, -222}, Kit::Tone::Red, {216, 108})
        .onClick.Connect(&popup, &GUIQuitStreakPopup::EndStreak);
    Kit::PillButton(frame.body, "continue", Kit::Term("play_on"), {114, -222}, Kit::Tone::Green, {264, 108})
        .onClick.Connect(&popup, &GUIQuitStreakPopup::Resume);
    return popup;
}

void GUIQuitStreakPopup::Configure(EventInstance eventAtt, std::function<void(State)> onAnimationOutEnd) {
    m_eventAtt = std::move(eventAtt);
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
    m_state.reset();
}

void GUIQuitStreakPopup::OnShow() {
    // Reads the event without a check, so Configure has to be called before the popup is shown.
    OfferPieces::ShowMessage(*messageText, OfferPieces::StreakWarning(m_eventAtt->progress));
}

void GUIQuitStreakPopup::Choose(State state) {
    // Keeps the first answer if a second button is pressed while the popup is leaving.
    m_state = m_state.value_or(state);
    HidePopup();
}

void GUIQuitStreakPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // Unanswered, it has only made way for another popup.
    if (m_state)
        Invoke(std::exchange(m_onAnimationOutEnd, nullptr), *m_state);
}
