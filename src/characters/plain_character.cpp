/*
 * Wraps a skeleton's clips for use inside routines, turning the length of a clip into something to
 * wait for.
 */
#include "characters/plain_character.h"

#include "engine/skeleton/skeleton.h"

void PlainCharacter::Configure(int sortingOrder, float scale) {
    ConfigureSortingOrder(sortingOrder);
    GetNode().SetLocalScale(GetNode().LocalScale() * scale);
}

void PlainCharacter::ConfigureSortingOrder(int sortingOrder) {
    characterAnimation->SetSortingOrder(sortingOrder);
}

Seconds PlainCharacter::PlayOnce(const std::string& clip) {
    // The clip starts with this call, whether or not the caller awaits the result.
    return Seconds{characterAnimation->Play(clip)};
}

void PlainCharacter::PlayLooping(const std::string& clip) {
    characterAnimation->Play(clip, true);
}

// The names are taken by value because the routine outlives the call that started it.
Routine PlainCharacter::DoPlayThenLoop(std::string clip, std::string loop) {
    co_await PlayOnce(clip);
    PlayLooping(loop);
}

Routine PlainCharacter::DoPlayThenCall(std::string clip, Action onEnd) {
    co_await PlayOnce(clip);
    Invoke(onEnd);
}
