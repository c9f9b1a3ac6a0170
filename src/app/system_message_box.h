// Shows one of the system's message boxes, and waits until the player closes it. SDL shows it from a process of its
// own, which knows nothing of the game's signals. So a SIGTERM or SIGINT while it is up closes it and is then
// handled as anywhere else, and no box outlives the game, however the game ends.
#pragma once

#include <cstdint>

// `flags` as for SDL_ShowSimpleMessageBox. Once a SIGTERM or SIGINT has come, no box is shown any more.
void ShowSystemMessageBox(std::uint32_t flags, const char* title, const char* text);
