// The character of each kind of event. Each is about 300 by 300, around its origin.
#pragma once

#include "core/base_behaviour.h"

#include <string_view>

namespace EventCharacter {

// Both leave the skeleton as it is for a kind without a character.
void ShowInPopup(Skeleton& skeleton, std::string_view eventName);
// Also scales the skeleton's node, so that the character is about 210 across.
void ShowInIcon(Skeleton& skeleton, std::string_view eventName);

} // namespace EventCharacter
