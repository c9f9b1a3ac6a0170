#pragma once

// Every ball but the plain coloured one and the chestnut, with their characters and effects.
void RegisterSpecialBallTemplates();
