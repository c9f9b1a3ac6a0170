#include "app/templates.h"

#include "core/audio/sound_manager.h"

void RegisterTemplates() {
    RegisterAudioTemplates();
}

void RegisterScenes() {}
