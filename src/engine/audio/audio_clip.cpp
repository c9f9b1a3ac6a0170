/*
 * Checks on construction that the sound file exists, and empties the clip if not.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace Engine {

AudioClip::AudioClip(std::string_view name) : m_name(name) {
    if (!Resources::Exists(Path())) {
        Log::Error("There is no sound {}", Path());
        // Cleared after the log line, since Path() is built from the name.
        m_name.clear();
    }
}

} // namespace Engine
