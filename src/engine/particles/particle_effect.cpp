/*
 * Builds a particle effect from JSON: Parse reads the effect's own values and has ReadEmitter turn
 * each entry of its list into an emitter. Most keys may be left out and read as a default, while
 * an effect that could not work is refused with invalid_argument.
 */
#include "engine/particles/particle_effect.h"

#include "engine/resources/authored.h"

namespace Engine {
namespace {

// Sorts the two ends, so 5 and 2 give a range from 2 to 5 and code that uses the result can rely
// on min not being above max.
ParticleEmitter::Range ReadRange(const Json& json, float fallback = 0) {
    const Vec2 ends = Authored::Pair(json, Vec2(fallback));
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

// A plain `radius` of 3 means 0 to 3, while an array gives both ends. `angle` and `size` stay
// empty when their key is absent, which keeps "not given" apart from a range of 0. Any `space`
// other than "world", a missing one included, leaves inWorld false.
ParticleEmitter ReadEmitter(const Json& json) {
    // clang-format off
    Authored::CheckKeys(json, {"sprite", "colours", "tinted", "additive", "burst", "rate", "perDistance", "delay",
                               "space", "at", "radius", "box", "life", "speed", "angle", "gravity", "drag", "size",
                               "rotation", "spin", "align", "scale", "alpha", "tint"});
    // clang-format on
    ParticleEmitter emitter{
        .tinted = json["tinted"].AsBool(true),
        .additive = json["additive"].AsBool(),
        .burst = json["burst"].AsInt(),
        .rate = json["rate"].AsFloat(),
        .perDistance = json["perDistance"].AsFloat(),
        .delay = json["delay"].AsFloat(),
        .inWorld = json["space"].AsString() == "world",
        .offset = Authored::Pair(json["at"]),
        .radius =
            json["radius"].IsArray() ? ReadRange(json["radius"]) : ParticleEmitter::Range{0, json["radius"].AsFloat()},
        .box = Authored::Pair(json["box"]),
        .life = ReadRange(json["life"], 1),
        .speed = ReadRange(json["speed"]),
        .angle = json.Has("angle") ? std::optional(ReadRange(json["angle"])) : std::nullopt,
        .gravity = json["gravity"].AsFloat(),
        .drag = json["drag"].AsFloat(),
        .size = json.Has("size") ? std::optional(ReadRange(json["size"])) : std::nullopt,
        .rotation = ReadRange(json["rotation"]),
        .spin = ReadRange(json["spin"]),
        .align = json["align"].AsBool(),
        .scale = {json["scale"].AsString(), {1, 1}, Ease::Linear, ReadPair},
        .alpha = {json["alpha"].AsString(), 1, Ease::Linear, ReadNumber},
        .tint = {json["tint"].AsString(), Color::White(), Ease::Linear, ReadColor},
    };
    for (const Json& sprite : Authored::OneOrMany(json["sprite"]))
        emitter.sprites.push_back(Sprite::Load(sprite.AsString()));
    for (const Json& colour : Authored::OneOrMany(json["colours"]))
        emitter.colors.push_back(ReadColor(colour.AsString()));
    // Without colours the list holds white alone, so it is never empty.
    if (emitter.colors.empty())
        emitter.colors.push_back(Color::White());
    // A missing life has become 1 by now and passes, but one from 0 to 2 fails by its lower end.
    if (emitter.sprites.empty() || emitter.life.min <= 0)
        throw std::invalid_argument("an emitter needs a sprite and a life");
    return emitter;
}

} // namespace

std::shared_ptr<const ParticleEffect> ParticleEffect::Load(std::string_view name) {
    return Authored::Load<ParticleEffect>(fmt::format("particles/{}.json", name));
}

ParticleEffect ParticleEffect::Parse(const Json& json) {
    Authored::CheckKeys(json, {"duration", "loop", "emitters"});
    ParticleEffect effect{.duration = json["duration"].AsFloat(1), .loop = json["loop"].AsBool()};
    for (const Json& emitter : json["emitters"].Items()) {
        effect.emitters.push_back(ReadEmitter(emitter));
        // Equal is refused too: with the default duration of 1, a delay of 0.5 passes and one of 1
        // does not. A duration of 0 therefore rules out even an emitter without delay.
        if (effect.emitters.back().delay >= effect.duration)
            throw std::invalid_argument("the duration is over before an emitter begins");
    }
    return effect;
}

} // namespace Engine
