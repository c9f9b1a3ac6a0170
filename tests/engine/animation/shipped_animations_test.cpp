#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(folder))
        names.push_back(std::filesystem::path(path).lexically_relative(folder).replace_extension());
    EXPECT_FALSE(names.empty());
    return names;
}

TEST(ShippedAnimations, AllLoadWithEverySpriteOfEverySkin) {
    const Log::Capture errors;
    for (const std::string& name : NamesIn("skeletons")) {
        const auto data = SkeletonData::Load(name);
        EXPECT_TRUE(data->startClip.empty() || data->clips.contains(data->startClip)) << name;
    }
    for (const std::string& name : NamesIn("particles"))
        EXPECT_FALSE(ParticleEffect::Load(name)->emitters.empty()) << name;
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

} // namespace
