/*
 * Plays effects and one piece of music through SDL_mixer. A constructor that succeeds creates
 * m_loaded and publishes the device through Current(); one that fails does neither. The play
 * methods use m_loaded unchecked, so callers should reach them through Current(). Effects stay
 * loaded by clip name until the device closes, while music is loaded anew each time.
 */
#include "engine/audio/audio_device.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kForever = -1;
constexpr int kAnyVoice = -1;
// A cluster of balls pops within one frame, and that many copies of a sound would add up until they clip.
constexpr Uint64 kRepeatGapMilliseconds = 45;

AudioDevice* openDevice = nullptr;

std::string FileOf(const AudioClip& clip) {
    return Resources::Resolve(clip.Path()).value_or("").string();
}

// Volumes outside 0 to 1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

} // namespace

struct AudioDevice::Loaded {
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        Uint64 quietUntil = 0;
    };

    std::map<std::string, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

AudioDevice::AudioDevice() {
    if (Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferSamples) != 0) {
        Log::Info("Playing without sound: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kVoices);
    m_loaded = std::make_unique<Loaded>();
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (!m_loaded)
        return;
    openDevice = nullptr;
    // Samples and music have to be freed while the mixer is still open.
    m_loaded.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return openDevice;
}

void AudioDevice::PlayEffect(const AudioClip& clip, float volume) {
    const auto [entry, isNew] = m_loaded->effects.try_emplace(clip.Name());
    Loaded::Effect& effect = entry->second;
    // A failed load leaves its empty entry in the map, so the error is logged once and the file is
    // not tried again.
    if (isNew) {
        effect.samples.reset(Mix_LoadWAV(FileOf(clip).c_str()));
        if (!effect.samples)
            Log::Error("Cannot load {}: {}", clip.Path(), Mix_GetError());
    }
    const Uint64 now = SDL_GetTicks64();
    // After a start at 1000 ms, copies up to 1044 are dropped and one at 1045 plays.
    if (!effect.samples || now < effect.quietUntil)
        return;
    effect.quietUntil = now + kRepeatGapMilliseconds;
    // The volume belongs to the shared chunk, so it also changes copies that are still sounding.
    Mix_VolumeChunk(effect.samples.get(), MixerVolume(volume));
    Mix_PlayChannel(kAnyVoice, effect.samples.get(), 0);
}

void AudioDevice::PlayMusic(const AudioClip& clip) {
    // The new file is loaded before the old music is freed. If loading fails, the old music is
    // gone all the same.
    m_loaded->music.reset(Mix_LoadMUS(FileOf(clip).c_str()));
    if (!m_loaded->music || Mix_PlayMusic(m_loaded->music.get(), kForever) != 0)
        Log::Error("Cannot play {}: {}", clip.Path(), Mix_GetError());
}

void AudioDevice::StopMusic() {
    // Mix_FreeMusic halts the music if it is playing.
    m_loaded->music.reset();
}

void AudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

} // namespace Engine
