/*
 * Lays out the credits inside a standard popup frame: three rows of icon, role and names, then a
 * line of thanks and the version.
 */
#include "core/const.h"
#include "platform/build_settings.h"
#include "ui/kit/kit.h"
#include "ui/popups/gui_credit_popup.h"

GUICreditPopup& GUICreditPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUICreditPopup>(
        parent, Const::POPUP_CREDIT, {.title = Kit::Term("credits_title"), .size = {592, 720}, .flumo = true});
    frame.close->onClick.Connect(&popup, &GUICreditPopup::Close);

    struct Entry {
        const char* icon;
        std::string term;
    };
    // The rows go down from here, at 206, 68 and -70; a step of 138 leaves 14 between rows 124
    // high.
    float y = 206;
    for (const auto& [icon, term] : {Entry{"ui/target_flumo", "credits_game"},
                                     {"ui/target_squirrel", "credits_art"},
                                     {"ui/target_worm", "credits_fonts"}}) {
        Node& row = Kit::Inset(frame.body, {0, y}, {480, 124}).GetNode();
        Kit::Icon(row, icon, {-178, 0}, 92);
        // The entry's term is a stem: "credits_art" gives "credits_art_role" here and
        // "credits_art_names" below, so a new entry needs both.
        Kit::Label(row, Kit::Term(term + "_role"), {50, 30}, 30, 340);
        Kit::Body(row, Kit::Term(term + "_names"), {50, -20}, {340, 64}, 23).SetColor(Kit::Palette::kSoftInk);
        y -= 138;
    }
    Kit::Heading(frame.body, Kit::Term("credits_thanks"), {0, -200}, 40);
    Kit::Label(frame.body, "v" + Platform::ApplicationVersion(), {0, -272}, 26).SetColor(Kit::Palette::kSoftInk);
    return popup;
}
