/*
 * Answers for a Tone, with its sprite suffix or its rim colour, from one table indexed by the
 * enum's value, so a new Tone needs its row here too.
 */
#include "ui/kit/palette.h"

namespace Kit {

namespace {

struct ToneRecord {
    std::string_view name;
    Color outline;
};

// In the order of Tone.
constexpr ToneRecord kTones[] = {
    {"green", Color::Hex(0x256a16)}, {"blue", Color::Hex(0x14498c)}, {"red", Color::Hex(0x8c1a28)},
    {"gold", Color::Hex(0x9a4f06)},  {"grey", Color::Hex(0x5b544f)},
};

} // namespace

std::string_view NameOf(Tone tone) {
    return kTones[static_cast<int>(tone)].name;
}

Color OutlineOf(Tone tone) {
    return kTones[static_cast<int>(tone)].outline;
}

} // namespace Kit
