// The frame's time, in seconds since the run began. The calendar is the platform's clock.
#pragma once

#include <cstdint>

namespace Engine::Time {

// Game time follows the time scale; real time does not.
float Delta();
double Now();
float RealDelta();
double RealNow();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Begins a frame. Only the World calls this.
void Advance(float realSeconds);

} // namespace Engine::Time
