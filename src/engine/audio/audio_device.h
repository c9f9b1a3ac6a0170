// The loudspeaker. Sources are heard while one of these lives; a run that makes none is silent.
#pragma once

#include "engine/audio/audio_clip.h"

#include <memory>

namespace Engine {

class AudioDevice {
public:
    // On a machine without sound it says so in the log and stays closed.
    AudioDevice();
    ~AudioDevice();

    // The open device, or null.
    static AudioDevice* Current();

    void PlayEffect(const AudioClip& clip, float volume);
    // Loops it in place of the music that was playing.
    void PlayMusic(const AudioClip& clip);
    void StopMusic();
    void SetMusicVolume(float volume);

private:
    struct Loaded;
    std::unique_ptr<Loaded> m_loaded;
};

} // namespace Engine
