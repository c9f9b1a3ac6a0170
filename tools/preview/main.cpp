/*
 * Films a skeleton's clips and skins, or a particle effect, into one storyboard picture. Run
 * checks the words and wraps the chosen film in a function for WriteStoryboard, which plays it
 * twice, each time in a new world. A film must therefore build its nodes itself and give the same
 * frames on each run. Errors end up in the log, and the exit code is taken from there.
 */
#include "preview/storyboard.h"

#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

#include <cstdlib>

namespace {

using namespace Engine;
using Preview::kFramesInRow;
using Words = std::vector<std::string>;

constexpr const char* kUsage = "usage: preview skeleton <name> <picture.png> [skin] [clip...]\n"
                               "       preview particles <name> <picture.png>";
// Two full rows of eight, so 16 frames.
constexpr int kParticleFrames = 2 * kFramesInRow;
// Particles are simulated in finer steps than are shown, here four to a frame.
constexpr int kStepsBetweenFrames = 4;
// World units a second, for an effect that shows only on the move.
constexpr Vec2 kTrailVelocity{6, 3};

// A row for each chosen clip, or else for all of them and then a frame of each skin.
void FilmSkeleton(const std::string& name, const Words& choices, const Preview::Shoot& shoot) {
    const auto data = SkeletonData::Load(name);
    Skeleton& skeleton = Node::Create(name).Add<Skeleton>(name);
    Words clips;
    for (const std::string& choice : choices) {
        // Skins and clips share one list of words, and a name that fits both counts as a skin.
        // Anything else is taken for a clip.
        if (skeleton.HasSkin(choice))
            skeleton.SetSkin(choice);
        else
            clips.push_back(choice);
    }
    // Naming only a skin leaves the clips empty, so all of them are filmed in that skin.
    if (clips.empty())
        for (const auto& [clip, keys] : data->clips)
            clips.push_back(clip);

    for (const std::string& clip : clips) {
        // Without this, parts that the new clip does not move would keep the last pose of the one
        // before.
        skeleton.SetToSetupPose();
        // Eight frames have seven gaps, so the first shows the start and the last the end: a clip
        // of 1.4 s gives steps of 0.2 s.
        const float step = skeleton.Play(clip) / (kFramesInRow - 1);
        for (int frame = 0; frame < kFramesInRow; ++frame) {
            shoot(skeleton, fmt::format("{} {:.2f}", clip, step * static_cast<float>(frame)));
            skeleton.Advance(step);
        }
    }
    if (!choices.empty())
        return;
    skeleton.SetToSetupPose();
    for (const auto& [skin, sprites] : data->skins) {
        skeleton.SetSkin(skin);
        shoot(skeleton, "skin " + skin);
    }
}

void FilmParticles(const std::string& name, World& world, const Preview::Shoot& shoot) {
    const auto effect = ParticleEffect::Load(name);
    float seconds = 0;
    bool isTrail = false;
    for (const ParticleEmitter& emitter : effect->emitters) {
        // An emitter with a rate gives birth until the effect's duration is over, any other at its
        // delay. Adding the longest life covers the last particle: a duration of 2 s and a life of
        // up to 1.5 s need 3.5 s. The longest emitter decides.
        const float lastBirth = emitter.rate > 0 ? effect->duration : emitter.delay;
        seconds = std::max(seconds, lastBirth + emitter.life.max);
        isTrail = isTrail || emitter.perDistance > 0;
    }

    Node& node = Node::Create(name);
    const ParticleSystem& system = node.Add<ParticleSystem>(name);
    // The time is split into 64 steps: 3.2 s gives steps of 0.05 s and a frame every 0.2 s.
    const float step = seconds / (kParticleFrames * kStepsBetweenFrames);
    // Counting from 1 puts the last frame at the full time and spends none on the moment before
    // the first step.
    for (int steps = 1; steps <= kParticleFrames * kStepsBetweenFrames; ++steps) {
        const float time = step * static_cast<float>(steps);
        // The node moves before the world steps, so that emitters which work by distance find a
        // distance covered in this step.
        if (isTrail)
            node.SetPosition(kTrailVelocity * time);
        world.Step(step);
        if (steps % kStepsBetweenFrames == 0)
            shoot(system, fmt::format("{:.2f} s", time));
    }
}

void Run(const Words& words) {
    // The count is tested first, so the first word exists when it is compared.
    if (words.size() < 3 || (words[0] != "skeleton" && words[0] != "particles"))
        throw std::invalid_argument(kUsage);
    const auto film = [&](World& world, const Preview::Shoot& shoot) {
        // Words from the fourth on are skins and clips. With just three words the list is empty,
        // which asks for everything.
        if (words[0] == "skeleton")
            FilmSkeleton(words[1], {words.begin() + 3, words.end()}, shoot);
        else
            FilmParticles(words[1], world, shoot);
    };
    Preview::WriteStoryboard(film, words[2]);
}

} // namespace

int main(int argc, char** argv) {
    // Must be in place before Run: the exit code depends on the captured lines, so an error logged
    // without an exception also makes the run fail.
    const Log::Capture errors;
    try {
        Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return errors.Lines().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
