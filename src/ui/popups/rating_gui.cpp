/*
 * Builds a row of empty stars with a lit star over each; a tap lights the row up to that star and
 * opens the store link, whichever star it was.
 */
#include "ui/popups/rating_gui.h"

#include "platform/build_settings.h"
#include "platform/links.h"
#include "ui/kit/kit.h"

namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 96;

} // namespace

RatingGUI& RatingGUI::Build(Node& parent) {
    auto [popup, frame] =
        Create<RatingGUI>(parent, kName, {.title = Kit::Term("rating_title"), .size = {592, 420}, .flumo = true});
    frame.close->onClick.Connect(&popup, &RatingGUI::Close);
    Kit::Body(frame.body, Kit::Term("rating_text"), {0, 62});

    Node& row = Kit::Row(frame.body, {0, -80}, 0);
    for (int i = 0; i < kStarCount; ++i) {
        Button& star = Kit::PictureButton(row, "star_" + std::to_string(i), "ui/star_empty", {}, kStarSize);
        star.onClick.Connect(&popup, [&popup = popup, i] { popup.OnClickStar(i); });
        // LightUpTo switches Child(0) of each star, so this icon has to stay the first child.
        Kit::Icon(star.GetNode(), "ui/star", {}, kStarSize);
        popup.starsTransform.emplace_back(star.GetNode());
    }
    return popup;
}

void RatingGUI::OnClickStar(int num) {
    LightUpTo(num);
    Platform::GetLinks().Open(Platform::GetBuildSettings().storeUrl);
}

void RatingGUI::LightUpTo(int num) const {
    // num counts from zero and is included: 2 lights three stars, and the -1 from OnShow lights
    // none.
    for (int i = 0; i < std::ssize(starsTransform); ++i)
        starsTransform[i]->Child(0).SetActive(i <= num);
}
