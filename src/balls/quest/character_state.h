// The moods of the creatures in bubbles.
#pragma once

enum class CharacterState { IDLE, STUNNING, HAPPY, ATTACK, LOSE, WIN };
