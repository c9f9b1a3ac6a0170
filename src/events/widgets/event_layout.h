// Pieces that the events' popups, icons and bars have in common.
#pragma once

#include "core/base_behaviour.h"

#include <string_view>

namespace EventLayout {

// Of a section of a popup's column.
inline constexpr float kSectionWidth = 496;

struct Stage {
    Node& node;
    Image& scenery;
    Skeleton& character;
};
// A framed meadow, 496 by 260, with a character on it: the Flumos until it is given another.
Stage AddStage(Node& parent);

// A round gilded window with a character in it, for EventCharacter::ShowInIcon.
Skeleton& AddMedallion(Node& parent, Vec2 at, float size);

// A hidden sparkle on the head of a bar's fill.
Node& AddFillSparkle(Image& fill);

// Sets a text, in the body font of the player's language.
void ShowSentence(Text& text, std::string_view sentence);

} // namespace EventLayout
