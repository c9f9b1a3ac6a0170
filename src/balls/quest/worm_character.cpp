/*
 * Runs the worm's moods as coroutines. Animate goes round until it is stopped, and in some rounds
 * hands over to DoTantrum, which fires onHitBubble in time with its clip. Configure starts this
 * loop, and AnimateFlyAway breaks it off for good measure of one looping clip.
 */
#include "balls/quest/worm_character.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

namespace Random = Engine::Random;

namespace {

// The tantrum clip butts the bubble at these times.
constexpr float kFirstHitSeconds = 0.5f;
constexpr float kHitIntervalSeconds = 0.7f;
constexpr int kHits = 4;

} // namespace

void WormCharacter::Configure(int sortingOrder, float scale) {
    PlainCharacter::Configure(sortingOrder, scale);
    m_state = CharacterState::IDLE;
    AnimateIdle();
}

void WormCharacter::AnimateFlyAway() {
    // Otherwise Animate would wake from its delay and put a mood clip over the flight.
    StopAllRoutines();
    PlayLooping(flyAwayAnimation);
}

Routine WormCharacter::Animate() {
    for (;;) {
        PlayLooping(idleAnimation);
        co_await Seconds{Random::Range(minimumDelay, maximumDelay)};
        if (Random::Range(0, 2) == 0)
            co_await PlayOnce(idleToSadAnimation);
        else
            co_await DoTantrum();

        PlayLooping(sadAnimation);
        co_await Seconds{Random::Range(minimumDelay, maximumDelay)};
        co_await PlayOnce(sadToIdleAnimation);
    }
}

Routine WormCharacter::DoTantrum() {
    const float duration = characterAnimation->Play(idleToAngryToSadAnimation);
    co_await Seconds{kFirstHitSeconds};
    for (int hit = 0; hit < kHits; ++hit) {
        onHitBubble();
        co_await Seconds{kHitIntervalSeconds};
    }
    // The hits and their gaps take 0.5 + 4 * 0.7 = 3.3 seconds. A clip of 4 seconds leaves 0.7 to
    // wait, one under 3.3 nothing.
    if (const float rest = duration - kFirstHitSeconds - kHits * kHitIntervalSeconds; rest > 0)
        co_await Seconds{rest};
}
