/*
 * Notes each clip that is started in a history kept by RunState, then passes it to the open device
 * if there is one. The history and m_playing change with or without a device. Stop and SetVolume
 * reach the device only while m_playing is set, so an idle source does not disturb it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/run_state.h"

namespace Engine {
namespace {

constexpr size_t kRememberedClips = 256;

struct History {
    std::deque<std::string> names;
};

void Remember(const AudioClip& clip) {
    std::deque<std::string>& names = RunState<History>().names;
    names.push_back(clip.Name());
    if (names.size() > kRememberedClips)
        names.pop_front();
}

} // namespace

const std::deque<std::string>& PlayedClips() {
    return RunState<History>().names;
}

void EffectSource::PlayOneShot(const AudioClip& clip) const {
    if (!clip)
        return;
    Remember(clip);
    if (AudioDevice* device = AudioDevice::Current())
        device->PlayEffect(clip, m_volume);
}

void MusicSource::SetClip(AudioClip clip) {
    // Stop has to see m_playing as the old clip left it. The new clip waits for Play.
    Stop();
    m_clip = std::move(clip);
}

void MusicSource::Play() {
    if (!m_clip)
        return;
    m_playing = true;
    Remember(m_clip);
    if (AudioDevice* device = AudioDevice::Current()) {
        // Set first, so that the music does not begin at the device's previous volume.
        device->SetMusicVolume(m_volume);
        device->PlayMusic(m_clip);
    }
}

void MusicSource::Stop() {
    if (AudioDevice* device = AudioDevice::Current(); device && m_playing)
        device->StopMusic();
    m_playing = false;
}

void MusicSource::SetVolume(float volume) {
    m_volume = volume;
    if (AudioDevice* device = AudioDevice::Current(); device && m_playing)
        device->SetMusicVolume(volume);
}

} // namespace Engine
