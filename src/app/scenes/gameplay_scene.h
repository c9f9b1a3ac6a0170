// The scene "GamePlay", in which the selected level is played.
#pragma once

void BuildGamePlayScene();
