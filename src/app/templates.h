// The registry of every object template and scene of the game.
#pragma once

void RegisterTemplates();
void RegisterScenes();
