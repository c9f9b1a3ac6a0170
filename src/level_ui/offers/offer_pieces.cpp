/*
 * Shared building blocks for the offers: two that draw a picture with a number on it and hand the
 * text back for the caller to fill, and three that put together or show translated messages.
 */
#include "level_ui/offers/offer_pieces.h"

#include "core/localization_key_consts.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

namespace OfferPieces {

Text& Balance(const Kit::PopupFrame& frame) {
    const Kit::CounterParts plate = Kit::CoinPlate(frame.body, {});
    plate.node.At(Anchor::kBottom, 0, -6);
    return plate.text;
}

Text& BubbleHeap(Node& parent, Vec2 at, float size) {
    Kit::Glow(parent, at, size * 1.45f);
    Kit::Icon(parent, "offers/bubble_heap", at, size);
    // All measures follow from size. For 180 the glow is 261 and the number sits 54 below the
    // centre.
    return Kit::Number(parent, "", at + Vec2{0, -0.3f * size}, 0.36f * size, size);
}

void ShowMessage(Text& text, const std::string& message) {
    text.SetFont(Platform::Translate(LocalizationKeyConsts::NORMAL_FONT)).SetText(message);
}

std::string Sentence(std::string_view term, std::string_view value) {
    std::string sentence;
    // Every '%' is replaced, not just the first, and a term without one comes back unchanged.
    for (const char letter : Platform::Translate(term))
        sentence += letter == '%' ? value : std::string_view(&letter, 1);
    return sentence;
}

std::string StreakWarning(int wins) {
    return fmt::format("{} \n{} {}", Platform::Translate(LocalizationKeyConsts::STREAK_LOSE_MESSAGE), wins,
                       Platform::Translate(LocalizationKeyConsts::STREAK_WINS));
}

} // namespace OfferPieces
