// What a player could press and read right now, for tools and tests that play the game.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace Engine {

class Button;
class Text;

namespace UiProbe {

struct ButtonInfo {
    Ref<Button> button;
    // The name of its node.
    std::string name;
    // The texts on it, joined by blanks.
    std::string label;
    // Where a press reaches it, in screen pixels from the bottom left.
    Vec2 position;
};

// The buttons that are interactable and not hidden or covered, in tree order.
std::vector<ButtonInfo> Buttons();

// The texts, in the interface or the world, that are on the screen and not blank, faded out or clipped away; back to
// front. One that lies under a popup counts.
std::vector<Ref<const Text>> VisibleTexts();

} // namespace UiProbe

} // namespace Engine
