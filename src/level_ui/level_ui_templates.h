// The effects and overlays that the level's interface spawns.
#pragma once

void RegisterLevelUiTemplates();
