// The templates of the level map: its layout, its node and its gift box.
#pragma once

void RegisterMapTemplates();
