// The voices of the special balls.
#pragma once

#include "core/audio/sound_manager.h"

namespace BallSounds {

inline constexpr const char* kCheer = "sounds/balls/cheer";
inline constexpr const char* kChomp = "sounds/balls/chomp";
inline constexpr const char* kClockBlast = "sounds/balls/clock_blast";
inline constexpr const char* kDark = "sounds/balls/dark";
inline constexpr const char* kDrum = "sounds/balls/drum";
inline constexpr const char* kFlyAway = "sounds/balls/fly_away";
inline constexpr const char* kHatch = "sounds/balls/hatch";
inline constexpr const char* kMagic = "sounds/balls/magic";
inline constexpr const char* kPumpkin = "sounds/balls/pumpkin";
inline constexpr const char* kUnwrap = "sounds/balls/unwrap";

inline void Play(const char* clip) {
    SoundManager::Instance().PlaySingle(Engine::AudioClip{clip});
}

} // namespace BallSounds
