/*
 * Turns a tune or a recipe into one Ogg file in a folder that the cache provides. The two public
 * functions give the cache the source text and a callback that renders it, then return the path of
 * kResult. The callback runs other programs, which pass the sound along as files in that folder,
 * and ends in Encode. Encode writes the result and deletes the rest, so whatever needs an
 * intermediate file must run before it.
 */
#include "baker/sound.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <sstream>

namespace Baker {
namespace {

using Words = std::vector<std::string>;

constexpr int kSampleRate = 44100;
constexpr const char* kDefaultPeak = "-6";
constexpr const char* kResult = "sound.ogg";

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

Words Split(const std::string& line) {
    std::istringstream text(line);
    return {std::istream_iterator<std::string>(text), {}};
}

// Run throws when SoX fails, but clipping is a mere warning, so the printed text has to be
// searched for it.
void Sox(const Words& arguments) {
    // -R seeds the noise, so that a recipe always bakes into the same sound.
    const std::string printed = Run(Words{"sox", "-R"} + arguments);
    if (printed.find("clipped") != std::string::npos)
        throw std::runtime_error("the sound clips: " + printed);
}

// Normalises to the peak in dB after the other effects, so earlier steps may work at any level
// that does not clip. It empties the folder of all listed files but the result, the inputs
// included.
void Encode(const Words& inputs, const Words& effects, const std::string& peak, const fs::path& folder) {
    Sox(inputs + Words{"--compression", "4", folder / kResult} + effects + Words{"gain", "-n", peak});
    for (const fs::path& file : ListFiles(folder))
        if (file.filename() != kResult)
            fs::remove(file);
}

// The length of a MIDI file of one tempo, to the nearest beat: abc2midi lets each track run a few ticks over.
double SecondsOf(const std::string& midi) {
    // Both readers below move this position on, so the order of the calls is the order of the
    // bytes. Reading past the end throws, through at().
    size_t at = 0;
    const auto fixed = [&](int bytes) {
        unsigned value = 0;
        while (bytes-- > 0)
            value = value << 8 | static_cast<unsigned char>(midi.at(at++));
        return value;
    };
    // Seven bits to a byte, highest first; a set top bit means that another byte follows. 0x83
    // 0x60 gives 3 * 128 + 96 = 480.
    const auto variable = [&] {
        unsigned value = 0;
        for (unsigned byte = 0x80; byte & 0x80;) {
            byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    };
    constexpr size_t kTicksPerBeatOffset = 12;
    constexpr unsigned kMeta = 0xff, kTempo = 0x51, kProgramChange = 0xc, kChannelPressure = 0xd;

    at = kTicksPerBeatOffset;
    const double ticksPerBeat = fixed(2);
    // Half a second, or 120 beats a minute, is what MIDI assumes until a file sets a tempo.
    double secondsPerBeat = 0.5;
    unsigned lastTick = 0;
    while (at < midi.size()) {
        fixed(4); // "MTrk"
        const unsigned trackBytes = fixed(4);
        unsigned tick = 0;
        for (const size_t end = at + trackBytes; at < end;) {
            tick += variable();
            // Each event is read as having a status byte of its own.
            const unsigned status = fixed(1);
            if (status != kMeta) {
                fixed(status >> 4 == kProgramChange || status >> 4 == kChannelPressure ? 1 : 2);
            } else if (const unsigned kind = fixed(1), bytes = variable(); kind == kTempo) {
                // The file holds microseconds per beat: 500000 becomes 0.5.
                secondsPerBeat = fixed(3) / 1e6;
            } else {
                at += bytes;
            }
        }
        // The tracks sound together, so the longest one sets the length.
        lastTick = std::max(lastTick, tick);
    }
    // With 480 ticks to the beat, a last tick of 7685 is 16.01 beats, which rounds to 16 and lasts
    // 8 seconds at the default tempo.
    return std::round(lastTick / ticksPerBeat) * secondsPerBeat;
}

// Looks for a line such as "% peak -3", which ABC takes for a comment. The first one counts.
std::string PeakOfTune(const std::string& abc) {
    std::istringstream lines(abc);
    for (std::string line; std::getline(lines, line);)
        if (const Words words = Split(line); words.size() == 3 && words[0] == "%" && words[1] == "peak")
            return words[2];
    return kDefaultPeak;
}

void RenderTune(const std::string& abc, Ending ending, const fs::path& folder) {
    const std::string score = folder / "tune.abc", midi = folder / "tune.mid", played = folder / "tune.wav";
    WriteFile(score, abc);
    // abc2midi reports a bar of the wrong length, which would put the voices out of step, and still succeeds.
    const std::string printed = Run({"abc2midi", score, "-o", midi});
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos)
        throw std::runtime_error(printed);
    // The low gain and the 32-bit samples leave room for loud chords; Encode sets the final level.
    Run({"fluidsynth", "-n", "-i", "-q", "-g", "0.3", "-r", std::to_string(kSampleRate), "-O", "s32", "-F", played,
         FLUMO_SOUND_FONT, midi});

    if (ending == Ending::RingsOut) {
        // SoX trims silence from the start, so the sound is turned round, trimmed and turned back.
        // Normalising first makes the -54 dB threshold relative to the tune's own peak.
        const Words trimSilentEnd = Split("gain -n -1 reverse silence 1 1s -54d reverse");
        return Encode({played}, trimSilentEnd, PeakOfTune(abc), folder);
    }
    // Counted in samples, so that both cuts fall on the same one: 8 seconds are "352800s".
    const std::string samples = fmt::format("{}s", std::lround(SecondsOf(ReadFile(midi)) * kSampleRate));
    const std::string ring = folder / "ring.wav";
    // What still sounds after the last beat goes to a file of its own.
    Sox({played, ring, "trim", samples});
    // Mixing starts both files at zero, which lays the ring over the opening notes. The trim then
    // cuts the mix to the length of the loop.
    Encode({"--combine", "mix", played, ring}, {"trim", "0", samples}, PeakOfTune(abc), folder);
}

void RenderEffect(const std::string& recipe, const fs::path& folder) {
    Words layers, master;
    std::string peak = kDefaultPeak;
    std::istringstream lines(recipe);
    for (std::string line; std::getline(lines, line);) {
        const Words words = Split(line);
        if (words.empty() || words[0].starts_with('#'))
            continue;
        if (words[0] == "layer" && words.size() > 2) {
            // The name uses the size before the push, so the first layer is layer0.wav.
            layers.push_back(folder / fmt::format("layer{}.wav", layers.size()));
            // The second word of the line is the silence to put before the layer, and the words
            // after it are SoX effects that make the sound from no input.
            Sox(Words{"-r", std::to_string(kSampleRate), "-c", "1", "-n", layers.back()} +
                Words(words.begin() + 2, words.end()) + Words{"pad", words[1]});
        } else if (words[0] == "master") {
            // A later master line replaces an earlier one, and so does a later peak.
            master = Words(words.begin() + 1, words.end());
        } else if (words[0] == "peak" && words.size() == 2) {
            peak = words[1];
        } else {
            throw std::runtime_error("expected layer, master or peak: " + line);
        }
    }
    if (layers.empty())
        throw std::runtime_error("a recipe needs a layer");
    // SoX mixes two inputs or more, so a single layer goes in without the option.
    Encode(layers.size() > 1 ? Words{"--combine", "mix"} + layers : layers, master, peak, folder);
}

} // namespace

fs::path BakeTune(const std::string& abc, Ending ending, const Cache& cache) {
    // The first line keeps the loop and the jingle of one tune apart in the cache. RenderTune gets
    // the tune without it.
    const std::string recipe = (ending == Ending::Loops ? "loop\n" : "jingle\n") + abc;
    return cache.Fetch(recipe, [&](const fs::path& folder) { RenderTune(abc, ending, folder); }) / kResult;
}

fs::path BakeEffect(const std::string& recipe, const Cache& cache) {
    return cache.Fetch(recipe, [&](const fs::path& folder) { RenderEffect(recipe, folder); }) / kResult;
}

} // namespace Baker
