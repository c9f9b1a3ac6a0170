// The players that the game holds: one kind for effects and one for music. Without an AudioDevice they are silent and
// otherwise behave the same.
#pragma once

#include "engine/audio/audio_clip.h"

#include <deque>

namespace Engine {

// The names of the latest clips that this run has started, heard or not, the newest last.
const std::deque<std::string>& PlayedClips();

class EffectSource {
public:
    explicit EffectSource(float volume = 1) : m_volume(volume) {}

    // Plays the clip once, over whatever is playing.
    void PlayOneShot(const AudioClip& clip) const;

private:
    float m_volume;
};

// Loops one clip. The device plays one piece of music at a time, so a game has one of these.
class MusicSource {
public:
    explicit MusicSource(float volume = 1) : m_volume(volume) {}
    ~MusicSource() { Stop(); }
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    const AudioClip& Clip() const { return m_clip; }
    // Stops the clip that was playing.
    void SetClip(AudioClip clip);

    // From the beginning. Nothing happens without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_playing; }

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

private:
    AudioClip m_clip;
    float m_volume;
    bool m_playing = false;
};

} // namespace Engine
