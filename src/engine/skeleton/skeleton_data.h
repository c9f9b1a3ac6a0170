// What a skeleton's file says, shared by every figure that is made from it.
#pragma once

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_clip.h"

#include <map>
#include <memory>

namespace Engine {

class Json;

struct SkeletonData {
    static constexpr const char* kDefaultSkin = "default";

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose setup;
        bool additive = false;
    };

    // From "skeletons/<name>.json". A missing or broken file logs an error and gives a skeleton without bones.
    static std::shared_ptr<const SkeletonData> Load(std::string_view name);
    // Throws std::invalid_argument.
    static SkeletonData Parse(const Json& json);

    std::vector<BonePose> SetupPose() const;

    // Back to front.
    std::vector<Bone> bones;
    // Every bone's index, each after its parent's.
    std::vector<std::size_t> parentsFirst;
    std::map<std::string, std::vector<Sprite>, std::less<>> skins;
    std::map<std::string, SkeletonClip, std::less<>> clips;
    std::string startClip;
};

} // namespace Engine
