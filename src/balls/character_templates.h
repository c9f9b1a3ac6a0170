// Puts a character and its skeleton on a node.
#pragma once

#include "core/base_behaviour.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton.h"

template <class Character>
Character& AddCharacter(Node& node, const char* skeleton, int sortingOrder = 0) {
    Character& character = node.Add<Character>();
    // The character type must have a characterAnimation field, which receives the skeleton made
    // here.
    character.characterAnimation = node.Add<Skeleton>(skeleton, sortingOrder);
    return character;
}

template <class Character>
void RegisterCharacterTemplate(const char* path, const char* skeleton, int sortingOrder = 0) {
    // The lambda copies the skeleton pointer, not its text, so the string must live as long as the
    // template can be built; a literal does.
    Engine::Templates::Register(path, [=](Node& root) { AddCharacter<Character>(root, skeleton, sortingOrder); });
}
