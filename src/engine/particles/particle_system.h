// Plays one particle effect, with all its emitters, in the world or under a canvas. docs/assets.md describes its file.
#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct ParticleEffect;
struct ParticleEmitter;

// It draws on a chance of its own, so effects never change how a game goes. Disabling it clears it.
class ParticleSystem : public Drawable {
public:
    // `name` means "particles/<name>.json". A missing file logs an error and shows nothing.
    explicit ParticleSystem(std::string_view name, int sortingOrder = 0);

    // Emits from the beginning. The first particles come later in the frame, so the node may still be placed.
    void Play();
    // Stops emitting; the particles that are there live on.
    void Stop() { m_emitting = false; }
    // Removes the particles that are there.
    void Clear();
    // On unless it is turned off, which also takes back the Play of a system that was enabled as it was added.
    void SetPlayOnEnable(bool plays);

    bool IsEmitting() const { return m_emitting; }
    // Emitting, or with particles left.
    bool IsPlaying() const { return m_emitting || ParticleCount() > 0; }
    int ParticleCount() const;

    // How long it emits; one round of a looping effect.
    float Duration() const;
    // The same, without making a system.
    static float DurationOf(std::string_view name);
    // The shortest life that a particle of the first emitter can have.
    float MinStartLifetime() const;

    // Multiplies the colour of the particles that are born from now on.
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color color) { m_startColor = color; }

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;

private:
    // Only how it was born is kept. Where it is now is worked out when it is drawn, so an unseen effect costs little.
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float gravity;
        float scale;
        float rotation;
        float spin;
        float life;
        float age;
    };
    // What belongs to one emitter.
    struct Stream {
        std::vector<Particle> particles;
        // The fraction of a particle that is due.
        float owed = 0;
    };

    void Emit(float seconds);
    // `turn`, from 0 to 1, says where in the circle, or in the emitter's angle, it goes.
    Particle Spawn(const ParticleEmitter& emitter, const Affine& frame, float unitsPerPixel, float turn);
    void DrawParticle(DrawList& list, const ParticleEmitter& emitter, const Particle& particle) const;

    std::shared_ptr<const ParticleEffect> m_effect;
    std::vector<Stream> m_streams;
    RandomGenerator m_random;
    Color m_startColor;
    std::optional<Vec2> m_lastPosition;
    float m_time = 0;
    bool m_emitting = false;
    bool m_playOnEnable = true;
};

} // namespace Engine
