// The templates of the level map: its node and its gift box.
#pragma once

void RegisterMapTemplates();
