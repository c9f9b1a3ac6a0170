/*
 * Checks sources with and without an audio device, and measures the shipped sound files. UseDriver
 * picks the SDL driver before an AudioDevice is created, so no real hardware is needed. The file
 * checks need that device open too, because Decode gets its samples in the device's format, and
 * Peak reduces them to a loudness.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Counts floats and not frames, as left and right alternate. A hundredth of it is 882 floats, or
// 10 ms.
constexpr size_t kSamplesASecond = 2 * 44100;

// The override priority wins over an SDL_AUDIODRIVER set in the environment. Call it before the
// device is created, since SDL picks its driver when audio is opened.
void UseDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

// Left and right by turns, as the open device would play them.
std::vector<float> Decode(const std::string& path) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(Resources::Resolve(path)->c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk)
        throw std::runtime_error(path + ": " + Mix_GetError());
    // SDL_mixer converts a chunk to the open device's format on loading, so this cast holds only
    // for a float device. alen counts bytes, and the samples are copied out before the chunk is
    // freed.
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(float)};
}

// The samples must not be empty. With -0.8 and 0.3 as the extremes the peak is 0.8.
float Peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

TEST(Audio, WithoutADeviceSourcesWorkInSilence) {
    UseDriver("no such driver");
    const AudioDevice device;
    ASSERT_EQ(AudioDevice::Current(), nullptr);

    const Log::Capture errors;
    MusicSource music;
    music.SetClip(AudioClip("Musics/unwritten"));
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(errors.Contains("Musics/unwritten"));

    EffectSource().PlayOneShot(AudioClip("sounds/win"));
    EXPECT_THAT(PlayedClips(), ElementsAre("sounds/win"));
}

TEST(Audio, TheDeviceMixesEffectsOverMusicThatEndsWithItsSource) {
    UseDriver("dummy");
    const AudioDevice device;
    {
        MusicSource music;
        music.SetClip(AudioClip("Musics/home-map"));
        music.Play();
        // Another source that stops and ends must leave the music of the first one playing.
        MusicSource().Stop();
        EffectSource().PlayOneShot(AudioClip("sounds/win"));
        EffectSource().PlayOneShot(AudioClip("sounds/failed"));
        EXPECT_TRUE(Mix_PlayingMusic());
        // The sources of both effects are temporaries and gone by now, but their sounds play on.
        // -1 asks for the number of busy channels.
        EXPECT_EQ(Mix_Playing(-1), 2);
    }
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Audio, ShippedSoundsAreAudibleUnclippedAndEndQuietly) {
    UseDriver("dummy");
    const AudioDevice device;
    ASSERT_FALSE(Resources::List("sounds").empty());
    for (const std::string& path : Resources::List("sounds")) {
        const std::vector<float> samples = Decode(path);
        EXPECT_GT(Peak(samples), 0.15f) << path;
        EXPECT_LT(Peak(samples), 0.75f) << path;
        // The last 16 stereo frames have to be almost silent, as a sound cut off at a higher level
        // ends in a click.
        EXPECT_LT(Peak(std::span(samples).last(32)), 0.01f) << path;
    }
}

TEST(Audio, ShippedMusicIsLongUnclippedAndSoundsOnBothSidesOfItsSeam) {
    UseDriver("dummy");
    const AudioDevice device;
    ASSERT_FALSE(Resources::List("Musics").empty());
    for (const std::string& path : Resources::List("Musics")) {
        const std::vector<float> samples = Decode(path);
        EXPECT_GE(samples.size(), 45 * kSamplesASecond) << path;
        EXPECT_LT(Peak(samples), 0.9f) << path;
        // Ten milliseconds at either end must be heard, or the music would pause each time it
        // starts over.
        EXPECT_GT(Peak(std::span(samples).first(kSamplesASecond / 100)), 0.005f) << path;
        EXPECT_GT(Peak(std::span(samples).last(kSamplesASecond / 100)), 0.005f) << path;
    }
}

} // namespace
