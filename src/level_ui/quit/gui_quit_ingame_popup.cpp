/*
 * Asks for a choice between giving up and playing on, and delivers it only after the popup has
 * animated out. Each button goes through Choose, which stores the answer and hides the popup;
 * OnAnimationOutEnd then passes it on. Configure clears the old answer, so the popup can be used
 * again.
 */
#include "level_ui/quit/gui_quit_ingame_popup.h"

#include "core/const.h"
#include "ui/kit/kit.h"

GUIQuitIngamePopup& GUIQuitIngamePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIQuitIngamePopup>(parent, Const::POPUP_QUIT_IN_GAME,
                                                     {.title = Kit::Term("quit_level_title"), .flumo = true});
    frame.close->onClick.Connect(&popup, &GUIQuitIngamePopup::Resume);
    Node& column = Kit::PopupColumn(frame);
    popup.BuildTagList(column);

    Node& buttons = Kit::Row(column, {}, 12);
    Button& quit = Kit::PillButton(buttons, "quit", Kit::Term("give_up"), {}, Kit::Tone::Red, {216, 108});
    quit.onClick.Connect(&popup, &GUIQuitIngamePopup::Close);
    Button& resume = Kit::PillButton(buttons, "continue", Kit::Term("play_on"), {}, Kit::Tone::Green, {264, 108});
    resume.onClick.Connect(&popup, &GUIQuitIngamePopup::Resume);
    popup.buttonArrayRectTrans = {resume.GetNode(), quit.GetNode()};
    return popup;
}

void GUIQuitIngamePopup::Configure(std::function<void(State)> onAnimationOutEnd) {
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
    m_state.reset();
    GUIWarningLostProgressPopup::Configure();
}

void GUIQuitIngamePopup::Choose(State state) {
    // The first answer wins: another tap while the popup is leaving cannot change it.
    m_state = m_state.value_or(state);
    HidePopup();
}

void GUIQuitIngamePopup::OnAnimationOutEnd() {
    GUIWarningLostProgressPopup::OnAnimationOutEnd();
    // Unanswered, it has only made way for another popup.
    if (m_state)
        Invoke(std::exchange(m_onAnimationOutEnd, nullptr), *m_state);
}
