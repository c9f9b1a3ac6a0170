// The scene "Map", on which the player chooses a level.
#pragma once

void BuildMapScene();
