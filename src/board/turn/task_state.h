// Whether the routine of a state machine's present state has been started.
#pragma once

namespace Zorvik::Board {

enum class TaskState { Idle, Working };

} // namespace Zorvik::Board
