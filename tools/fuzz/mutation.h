// Damage that mostly leaves a text well formed, so that it gets past the syntax and reaches the code that trusts it.
#pragma once

#include "engine/core/random.h"

#include <string>

namespace Fuzz {

// Puts an extreme number in the place of one of the text's own.
std::string MutateNumber(std::string text, Engine::RandomGenerator& chance);

// One change to a number, a word, a bracketed group or the length.
std::string Mutate(std::string text, Engine::RandomGenerator& chance);

} // namespace Fuzz
