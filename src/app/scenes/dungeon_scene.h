// The scene "Dungeon": the map of the event that the selected level mode stands for.
#pragma once

void BuildDungeonScene();
