// What the popups before and after a level have in common.
#pragma once

#include "core/base_behaviour.h"
#include "core/level_mode.h"
#include "events/event_prefs_attribute.h"
#include "ui/kit/popup_frame.h"
#include "ui/screens/base_screen.h"

#include <vector>

namespace ResultPopup {

// Of a section of the popup's column.
inline constexpr float kSectionWidth = 472;

// "Level 12", for the selected level.
void ShowLevelTitle(Text& title);

// Once it has slid out: whether it only made way for a forced popup. It then comes back, and has no answer to give yet.
bool WasInterrupted(const BaseScreen& popup);

// The running events that a level of that mode counts towards, in the order of their rows.
std::vector<EventInstance> EventsOfMode(LevelMode mode);

// A figure that looks over the ribbon, in front of a halo. Its origin is on the ribbon's upper edge.
Skeleton& AddPeekingFigure(const Kit::PopupFrame& frame, std::string_view skeleton, float scale);

} // namespace ResultPopup
