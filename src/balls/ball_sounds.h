// The voices of the special balls.
#pragma once

#include "core/audio/sound_manager.h"

namespace BallSounds {

// These point at string literals, which last as long as the program, so a pointer may be kept
// without copying the text. Being inline, each is a single object however many files include the
// header.
inline constexpr const char* kChameleon = "sounds/balls/chameleon";
inline constexpr const char* kCheer = "sounds/balls/cheer";
inline constexpr const char* kChomp = "sounds/balls/chomp";
inline constexpr const char* kClockBlast = "sounds/balls/clock_blast";
inline constexpr const char* kClockTick = "sounds/balls/clock_tick";
inline constexpr const char* kDark = "sounds/balls/dark";
inline constexpr const char* kDrum = "sounds/balls/drum";
inline constexpr const char* kFlyAway = "sounds/balls/fly_away";
inline constexpr const char* kHatch = "sounds/balls/hatch";
inline constexpr const char* kMagic = "sounds/balls/magic";
inline constexpr const char* kMask = "sounds/balls/mask";
inline constexpr const char* kPumpkin = "sounds/balls/pumpkin";
inline constexpr const char* kRockBreak = "sounds/balls/rock_break";
inline constexpr const char* kSmoke = "sounds/balls/smoke";
inline constexpr const char* kSpikesIn = "sounds/balls/spikes_in";
inline constexpr const char* kSpikesOut = "sounds/balls/spikes_out";
inline constexpr const char* kUnwrap = "sounds/balls/unwrap";
inline constexpr const char* kVineSnap = "sounds/balls/vine_snap";

// Wraps the path in a clip on each call. It has to be inline, or two files that include this
// header would each define it and the link would fail.
inline void Play(const char* clip) {
    SoundManager::Instance().PlaySingle(Engine::AudioClip{clip});
}

} // namespace BallSounds
