// The colours of the interface.
#pragma once

#include "core/base_behaviour.h"

#include <string_view>

namespace Kit {

namespace Palette {
// Letters on paper, and the quieter ones beside them.
constexpr Color kInk = Color::Hex(0x6b3414);
constexpr Color kSoftInk = Color::Hex(0xa06c3c);
// The rim of light letters.
constexpr Color kOutline = Color::Hex(0x5a2a12);
constexpr Color kRibbonOutline = Color::Hex(0x741020);
constexpr Color kPaper = Color::Hex(0xfdf0d6);
constexpr Color kWood = Color::Hex(0x9a5a2b);
constexpr Color kGold = Color::Hex(0xffd84a);
constexpr Color kGreen = Color::Hex(0x3c9d1e);
constexpr Color kBlue = Color::Hex(0x1f6fd0);
constexpr Color kRed = Color::Hex(0xd8323a);
// What darkens the screen behind a popup.
constexpr Color kShadow = Color::Hex(0x140c2c, 0.72f);
} // namespace Palette

// Green is the main action, blue the second, red closes, gold tempts, and grey cannot be had.
enum class Tone { Green, Blue, Red, Gold, Grey };

// How the tone ends a sprite's name: "green".
std::string_view NameOf(Tone tone);
// The rim of a button of that tone, and of the letters on it.
Color OutlineOf(Tone tone);

} // namespace Kit
