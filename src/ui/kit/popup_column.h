// For a popup whose sections come and go.
#pragma once

#include "ui/kit/popup_frame.h"

namespace Kit {

// Returns a column in the popup's body. The panel grows and shrinks around it, and takes along the ribbon, the leaves
// and whatever else is in the frame's content by now.
Node& PopupColumn(const PopupFrame& frame, float spacing = 14);

} // namespace Kit
