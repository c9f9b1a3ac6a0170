// Small displays of several pieces. Each returns the pieces that a screen fills in.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "ui/kit/labels.h"
#include "ui/kit/palette.h"

#include <array>
#include <string_view>

namespace Kit {

struct BarParts {
    Node& node;
    // Starts empty: see Image::SetFillAmount.
    Image& fill;
    Text& text;
};
BarParts Bar(Node& parent, Vec2 at, Vec2 size, Tone tone = Tone::Blue);

struct BadgeParts {
    Node& node;
    Image& plate;
    Text& text;
};
// A count on the corner of an icon.
BadgeParts Badge(Node& parent, const Caption& caption, Vec2 at, Tone tone = Tone::Red, float size = 44);

struct CounterParts {
    Node& node;
    Image& icon;
    Text& text;
};
// An icon and a number on a paper pill.
CounterParts CounterPlate(Node& parent, std::string_view icon, Vec2 at, Vec2 size = {190, 72});
CounterParts CoinPlate(Node& parent, Vec2 at, Vec2 size = {210, 68});
// A clock and a time on a dark pill.
CounterParts TimerPlate(Node& parent, Vec2 at, Vec2 size = {230, 56});
// A prize in a round slot, with its amount across the lower rim.
CounterParts RewardSlot(Node& parent, std::string_view icon, Vec2 at, float size = 112);

// An arc of three empty stars, 420 wide at scale 1. Returns the full stars that lie on them, from left to right.
std::array<Ref<Image>, 3> Stars(Node& parent, Vec2 at, float scale = 1);

// A red ribbon, 568 by 136 at scale 1. Returns its title, a child of the ribbon's node.
Text& Ribbon(Node& parent, const Caption& title, Vec2 at, float scale = 1);

Engine::InputField& TextField(Node& parent, std::string name, Vec2 at, Vec2 size = {440, 72});

} // namespace Kit
