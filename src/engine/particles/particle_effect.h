// What a particle effect's file says, shared by every system that plays it. docs/assets.md describes each setting.
#pragma once

#include "engine/render/sprite.h"
#include "engine/tween/timeline.h"

#include <memory>

namespace Engine {

class Json;

struct ParticleEmitter {
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    bool tinted = true;
    bool additive = false;

    int burst = 0;
    float rate = 0;
    float perDistance = 0;
    float delay = 0;

    bool inWorld = false;
    Vec2 offset{};
    Range radius;
    Vec2 box{};

    Range life;
    Range speed;
    // Without one, particles fly outwards.
    std::optional<Range> angle;
    float gravity = 0;
    float drag = 0;

    // Without one, particles have their sprite's size.
    std::optional<Range> size;
    Range rotation;
    Range spin;
    bool align = false;

    // Over the life, from 0 to 1.
    Timeline<Vec2> scale;
    Timeline<float> alpha;
    Timeline<Color> tint;
};

struct ParticleEffect {
    // From "particles/<name>.json". A missing or broken file logs an error and gives an effect without emitters.
    static std::shared_ptr<const ParticleEffect> Load(std::string_view name);
    // Throws std::invalid_argument.
    static ParticleEffect Parse(const Json& json);

    float duration = 0;
    bool loop = false;
    std::vector<ParticleEmitter> emitters;
};

} // namespace Engine
