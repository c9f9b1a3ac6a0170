// The popups that are no more than a picture, a few words and a button or two.
#include "core/const.h"
#include "ui/kit/kit.h"
#include "ui/popups/gui_no_connection_popup.h"
#include "ui/popups/gui_quit_popup.h"
#include "ui/popups/gui_update_popup.h"
#include "ui/popups/gui_welcome_back_popup.h"

#include "engine/skeleton/skeleton.h"

namespace {

constexpr Vec2 kPanelSize{592, 700};
// The centre of the picture. With a height of 270 it spans y from -7 to 263, which leaves 15 above
// the message, whose box spans -162 to -22.
constexpr Vec2 kPictureAt{0, 128};
constexpr Vec2 kButtonAt{0, -238};

// Returns the text so that a popup whose words change can keep hold of it, as GUIUpdatePopup does.
Text& AddMessage(Node& body, const Kit::Caption& message) {
    return Kit::Body(body, message, {0, -92}, {480, 140});
}

void AddPicture(Node& body, std::string_view sprite) {
    Kit::Inset(body, kPictureAt, {472, 270});
    Kit::Picture(body, sprite, kPictureAt);
}

// The mascot is added after the picture, so it is drawn in front of it. Its origin is at y = 128 -
// 116 = 12, a little above the picture's lower edge at -7. The caller picks the animation on the
// skeleton that is returned.
Skeleton& AddMascot(Node& body) {
    AddPicture(body, "ui/meadow_window");
    return body.AddChild("Mascot").At(0, kPictureAt.y - 116).SetLocalScale(0.52f).Add<Skeleton>("mascot");
}

} // namespace

GUIWelcomeBackPopup& GUIWelcomeBackPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIWelcomeBackPopup>(parent, Const::POPUP_WELCOME_BACK,
                                                      {.title = Kit::Term("welcome_back_title"), .size = kPanelSize});
    AddMascot(frame.body).Play("wave", true);
    AddMessage(frame.body, Kit::Term("welcome_back_text"));
    // This button and the close button lead to the same Close, so the callback given to Configure
    // runs whichever one is pressed.
    Kit::PillButton(frame.body, "continue", Kit::Term("welcome_back_continue"), kButtonAt)
        .onClick.Connect(&popup, &GUIWelcomeBackPopup::Close);
    frame.close->onClick.Connect(&popup, &GUIWelcomeBackPopup::Close);
    return popup;
}

GUINoConnectionPopup& GUINoConnectionPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUINoConnectionPopup>(parent, Const::POPUP_NO_CONNECTION,
                                                       {.title = Kit::Term("offline_title"), .size = kPanelSize});
    AddPicture(frame.body, "ui/offline_cloud");
    AddMessage(frame.body, Kit::Term("offline_text"));
    Kit::PillButton(frame.body, "ok", Kit::Term("offline_ok"), kButtonAt)
        .onClick.Connect(&popup, &GUINoConnectionPopup::Close);
    frame.close->onClick.Connect(&popup, &GUINoConnectionPopup::Close);
    return popup;
}

GUIUpdatePopup& GUIUpdatePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIUpdatePopup>(parent, Const::POPUP_UPDATE_VERSION,
                                                 {.title = Kit::Term("update_title"), .size = kPanelSize});
    AddPicture(frame.body, "ui/meadow_window");
    // The glow and then the gift share the picture's centre and must follow it, or the meadow
    // would cover them.
    Kit::Glow(frame.body, kPictureAt, 270);
    Kit::Icon(frame.body, "ui/gift", kPictureAt, 170);
    // Starts empty. The reference is kept so that the words can be set once the popup exists.
    popup.messageText = AddMessage(frame.body, "");
    // Goes through PressedUpdate, while the close button below calls Close directly and so leaves
    // no trace of an intent to update.
    Kit::PillButton(frame.body, "update", Kit::Term("update_button"), kButtonAt)
        .onClick.Connect(&popup, &GUIUpdatePopup::PressedUpdate);
    frame.close->onClick.Connect(&popup, &GUIUpdatePopup::Close);
    return popup;
}

// The overload that buildCopy calls, since it needs nothing but the parent. It fills in the
// standard name and words.
GUIQuitPopup& GUIQuitPopup::Build(Node& parent) {
    return Build(parent, kName, Kit::Term("quit_game_title"), Kit::Term("quit_game_text"));
}

GUIQuitPopup& GUIQuitPopup::Build(Node& parent, std::string name, const Kit::Caption& title,
                                  const Kit::Caption& question) {
    auto [popup, frame] = Create<GUIQuitPopup>(parent, std::move(name), {.title = title, .size = kPanelSize});
    AddMascot(frame.body).Play("lose", true);
    AddMessage(frame.body, question);
    // The two buttons differ in width, so they are not centred on mirrored positions. This one
    // spans x from -30 to 242 and the other from -242 to -42, which leaves a gap of 12 and equal
    // margins on both sides.
    Kit::PillButton(frame.body, "continue", Kit::Term("quit_game_stay"), {106, kButtonAt.y}, Kit::Tone::Green,
                    {272, 108})
        .onClick.Connect(&popup, &GUIQuitPopup::OnPressedButton1);
    Kit::PillButton(frame.body, "quit", Kit::Term("quit_game_quit"), {-142, kButtonAt.y}, Kit::Tone::Red, {200, 108})
        .onClick.Connect(&popup, &GUIQuitPopup::OnPressedButton2);
    frame.close->onClick.Connect(&popup, &GUIQuitPopup::Close);
    return popup;
}
