// The pictures and sentences that several of a level's offers and questions share.
#pragma once

#include "ui/kit/popup_frame.h"

#include <string>

namespace OfferPieces {

// The player's coins, on the lower edge of the panel. Returns the number.
Text& Balance(const Kit::PopupFrame& frame);
// A heap of bubbles in a glow. Returns the "+N" on it.
Text& BubbleHeap(Node& parent, Vec2 at, float size);

// Sets the message in the current language's font.
void ShowMessage(Text& text, const std::string& message);
// The term's translation, with `value` in the place of its "%".
std::string Sentence(std::string_view term, std::string_view value);
std::string StreakWarning(int wins);

} // namespace OfferPieces
