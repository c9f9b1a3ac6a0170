/*
 * Plays one effect by keeping a stream of live particles for each emitter, matched by index. Each
 * animation step ages the particles, removes the expired ones, then moves the effect's clock
 * through Emit, which asks Spawn for the newborns. Draw works from the birth values and the age
 * alone, through the closed formula in Fly, so no position is carried from frame to frame.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

#include <utility>

namespace Engine {
namespace {

// Keeps a node that jumps across the world from laying an endless trail.
constexpr float kMostBirthsAFrame = 64;
constexpr float kFullTurn = 360;

// Counts up with each system made in the run, so that two systems of one effect roll differently.
struct Seeds {
    std::uint64_t last = 0;
};

struct Flight {
    Vec2 travelled;
    Vec2 velocity;
};

// Solves the motion since birth in one step. Without drag, a velocity of 10 and a gravity of -4
// give, after 2 seconds, a way of (10 - 4) * 2 = 12 and a velocity of 2. That branch also keeps a
// drag of 0 out of the divisions below.
Flight Fly(Vec2 velocity, Vec2 gravity, float drag, float seconds) {
    if (drag <= 0)
        return {(velocity + gravity * (seconds / 2)) * seconds, velocity + gravity * seconds};
    // At this velocity drag cancels gravity. The difference from it shrinks with time, and `left`
    // is the share that remains: 1 at birth, near 0 much later.
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

} // namespace

// The class declares m_effect before m_streams, so the effect is loaded by the time the streams
// take their number from it.
ParticleSystem::ParticleSystem(std::string_view name, int sortingOrder)
    : m_effect(ParticleEffect::Load(name)), m_streams(m_effect->emitters.size()), m_random(++RunState<Seeds>().last) {
    SetSortingOrder(sortingOrder);
}

void ParticleSystem::Play() {
    m_emitting = true;
    m_time = 0;
    // Without a last position the first Emit sees no movement, so a node that was moved while it
    // was stopped lays no trail from its old place.
    m_lastPosition.reset();
}

// Resets each stream in place, with the fraction it owes, and keeps their number, which has to
// match the emitters.
void ParticleSystem::Clear() {
    for (Stream& stream : m_streams)
        stream = {};
}

void ParticleSystem::SetPlayOnEnable(bool plays) {
    m_playOnEnable = plays;
    // A system whose clock has left 0 is already some way into its round and plays on.
    if (!plays && m_time == 0)
        Stop();
}

int ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Stream& stream : m_streams)
        count += stream.particles.size();
    return static_cast<int>(count);
}

float ParticleSystem::Duration() const {
    return m_effect->duration;
}

float ParticleSystem::DurationOf(std::string_view name) {
    return ParticleEffect::Load(name)->duration;
}

float ParticleSystem::MinStartLifetime() const {
    return m_effect->emitters.empty() ? 0 : m_effect->emitters.front().life.min;
}

void ParticleSystem::OnEnable() {
    if (m_playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Ageing comes before emitting, because Emit gives newborns their age within this step and they
// must not be aged twice.
void ParticleSystem::OnAnimate() {
    const float seconds = Time::Delta();
    for (Stream& stream : m_streams) {
        for (Particle& particle : stream.particles)
            particle.age += seconds;
        std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    if (!m_emitting || seconds <= 0)
        return;

    // Splits a step that crosses the end of the round. With a duration of 1, a clock at 0.9 and a
    // step of 0.3, the first Emit covers 0.1 and, if the effect loops, the second covers 0.2 of
    // the next round. A very long step adds one further round at most.
    const float leftOfRound = m_effect->duration - m_time;
    Emit(std::min(seconds, leftOfRound));
    if (seconds < leftOfRound)
        return;
    m_emitting = m_effect->loop;
    m_time = 0;
    if (m_emitting)
        Emit(std::min(seconds - leftOfRound, m_effect->duration));
}

void ParticleSystem::Emit(float seconds) {
    const float from = std::exchange(m_time, m_time + seconds);
    const Affine toWorld = GetNode().LocalToWorld();
    const Vec2 moved = toWorld.origin - m_lastPosition.value_or(toWorld.origin);
    // Stored at once, so that a second Emit in the same step counts no movement again.
    m_lastPosition = toWorld.origin;
    const float unit = UnitsPerPixel();
    // Distance is measured in the node's own scale: at twice the scale, the same way counts half.
    // A node scaled to zero counts as standing still.
    const float hundredPixels = Length(toWorld.xAxis) * unit * kPixelsPerUnit;
    const float distance = hundredPixels > 0 ? Length(moved) / hundredPixels : 0;

    for (size_t index = 0; index < m_streams.size(); ++index) {
        const ParticleEmitter& emitter = m_effect->emitters[index];
        Stream& stream = m_streams[index];
        // Together with the test for the burst this holds in at most one step a round, so a burst
        // is not repeated. With a delay of 0.5 it comes in the step from 0.4 to 0.6.
        if (m_time <= emitter.delay)
            continue;
        // World particles take the node's transform at birth. The others stay in the node's space,
        // and Draw applies the transform.
        const Affine frame = emitter.inWorld ? toWorld : Affine{};
        // Each particle of a burst has a sector of its own, or a small burst would often be lopsided.
        if (from <= emitter.delay)
            for (int born = 0; born < emitter.burst; ++born)
                stream.particles.push_back(Spawn(emitter, frame, unit, (born + m_random.Value()) / emitter.burst));

        // Births are spread over the frame and the way that the node came, or a fast trail would be a row of clumps.
        const float due = std::min(emitter.rate * seconds + emitter.perDistance * distance, kMostBirthsAFrame);
        // With 0.4 owed and 2 due, 2.4 gives two births, at 0.7 and 0.2 of the step before its
        // end, and leaves 0.4. Less than 1 is owed beforehand, so the loop, which divides by
        // `due`, is entered only when that is above 0.
        for (stream.owed += due; stream.owed >= 1; stream.owed -= 1) {
            const float earliness = (stream.owed - 1) / due;
            Particle& particle = stream.particles.emplace_back(Spawn(emitter, frame, unit, m_random.Value()));
            particle.age = earliness * seconds;
            if (emitter.inWorld)
                particle.position -= moved * earliness;
        }
    }
}

ParticleSystem::Particle ParticleSystem::Spawn(const ParticleEmitter& emitter, const Affine& frame, float unitsPerPixel,
                                               float turn) {
    const auto roll = [this](ParticleEmitter::Range range) { return Lerp(range.min, range.max, m_random.Value()); };
    // Also picks the side of the disc to start on, so particles without an angle of their own move
    // away from the centre.
    const Vec2 outwards = Direction(turn * kFullTurn);
    // The root spreads particles evenly over the disc instead of crowding its middle.
    const float radius = Lerp(emitter.radius.min, emitter.radius.max, std::sqrt(m_random.Value()));
    const Vec2 inBox = emitter.box * Vec2{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
    const Vec2 heading = emitter.angle ? Direction(Lerp(emitter.angle->min, emitter.angle->max, turn)) : outwards;
    const Sprite sprite = m_random.Pick(emitter.sprites);
    // Is 1 in the node's space, where Draw brings in the node's scale.
    const float frameScale = Length(frame.xAxis);
    // The fields are initialised in the order written, so moving a roll changes what a seed gives.
    // The emitter's size is a width: 32 for a sprite 64 wide makes a scale of 0.5.
    return {
        .sprite = sprite,
        .color = m_random.Pick(emitter.colors) * (emitter.tinted ? m_startColor : Color::White()),
        .position = frame.Apply((emitter.offset + outwards * radius + inBox) * unitsPerPixel),
        .velocity = frame.ApplyToVector(heading * (roll(emitter.speed) * unitsPerPixel)),
        .gravity = emitter.gravity * unitsPerPixel * frameScale,
        .scale = (emitter.size && sprite ? roll(*emitter.size) / sprite.Size().x : 1) * frameScale,
        .rotation = roll(emitter.rotation),
        .spin = roll(emitter.spin),
        .life = roll(emitter.life),
        .age = 0,
    };
}

void ParticleSystem::ListTextures(std::vector<const Texture*>& textures) const {
    for (const ParticleEmitter& emitter : m_effect->emitters)
        for (const Sprite& sprite : emitter.sprites)
            if (sprite)
                textures.push_back(sprite.Page());
}

void ParticleSystem::Draw(DrawList& list) const {
    for (size_t index = 0; index < m_streams.size(); ++index) {
        const ParticleEmitter& emitter = m_effect->emitters[index];
        list.SetTransform(emitter.inWorld ? Affine{} : GetNode().LocalToWorld());
        list.SetBlend(emitter.additive ? Blend::Additive : Blend::Normal);
        for (const Particle& particle : m_streams[index].particles)
            DrawParticle(list, emitter, particle);
    }
}

void ParticleSystem::DrawParticle(DrawList& list, const ParticleEmitter& emitter, const Particle& particle) const {
    // The tracks are sampled by the share of life that is over: an age of 0.5 in a life of 2 gives
    // 0.25.
    const float lived = particle.age / particle.life;
    // Gravity pulls along the y axis of the space that Draw has set, so it turns with the node
    // unless the emitter is in the world.
    const Flight flight = Fly(particle.velocity, {0, particle.gravity}, emitter.drag, particle.age);
    const float rotation =
        particle.rotation + particle.spin * particle.age + (emitter.align ? AngleOf(flight.velocity) : 0);
    const Vec2 scale = emitter.scale.Sample(lived, {1, 1}) * particle.scale;
    Color color = GetColor() * particle.color * emitter.tint.Sample(lived, Color::White());
    color.a *= Clamp01(emitter.alpha.Sample(lived, 1));
    list.AddSprite(particle.sprite, Affine::From(particle.position + flight.travelled, rotation, scale), color);
}

} // namespace Engine
