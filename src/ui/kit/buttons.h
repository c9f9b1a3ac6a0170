// The game's buttons. Each shrinks while it is pressed and takes touches over at least 88 by 88.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/kit/labels.h"
#include "ui/kit/palette.h"

#include <string>
#include <string_view>

namespace Kit {

constexpr Vec2 kButtonSize{326, 116};
constexpr Vec2 kSmallButtonSize{200, 88};

// `name` is the plain lower-case name of the button's node, which carries the Image of its body. Pill and round buttons
// turn grey while they are not interactable.
Button& PillButton(Node& parent, std::string name, const Caption& caption, Vec2 at, Tone tone = Tone::Green,
                   Vec2 size = kButtonSize);
// An icon, then the caption.
Button& IconButton(Node& parent, std::string name, std::string_view icon, const Caption& caption, Vec2 at,
                   Tone tone = Tone::Green, Vec2 size = kButtonSize);
// The caption, which may be empty, then a coin and the price: see PriceOf.
Button& PriceButton(Node& parent, std::string name, const Caption& caption, Vec2 at, Tone tone = Tone::Green,
                    Vec2 size = kButtonSize);
// Blue, and named "video".
Button& VideoButton(Node& parent, const Caption& caption, Vec2 at, Vec2 size = kButtonSize);
// `icon` is a sprite such as "ui/icon_replay".
Button& RoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, Tone tone = Tone::Blue,
                    float size = 116);
// Red, and named "close".
Button& CloseButton(Node& parent, Vec2 at);
// Any picture as a button, fitted into a square.
Button& PictureButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, float size);
// Makes a button of a node that has its own art, with the same feel as the others.
Button& MakeButton(Node& node);

// The pieces of a pill or round button. Asking for one that it lacks throws.
Text& LabelOf(const Button& button);
Text& PriceOf(const Button& button);
Image& IconOf(const Button& button);
void SetTone(Button& button, Tone tone);

// A button that will answer once what its popup is showing has run its course. Until then it is drawn faded, in its own
// tone, and takes neither the pointer nor the submit key; made ready, it answers at once. It keeps a CanvasGroup of its
// own on the button's node.
void SetReady(Button& button, bool ready);
bool IsReady(const Button& button);

} // namespace Kit
