// Resumes the running routines. Internal to the engine.
#pragma once

#include "engine/routine/routine.h"

namespace Engine::Scheduler {

RoutineHandle Start(Component& owner, Routine routine);
void ResumeDue();
void ResumeEndOfFrame();
// Frees the frames of routines that have ended or were stopped.
void Sweep();

} // namespace Engine::Scheduler
