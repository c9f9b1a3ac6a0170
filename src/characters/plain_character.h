// What the characters without a clip queue have in common: they set clips directly, from routines of their own.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class PlainCharacter : public BaseBehaviour {
public:
    // `scale` multiplies the present scale.
    void Configure(int sortingOrder, float scale);
    void ConfigureSortingOrder(int sortingOrder);

    Ref<Skeleton> characterAnimation;

protected:
    // Starts the clip; `co_await` the result to wait for its end.
    Seconds PlayOnce(const std::string& clip);
    void PlayLooping(const std::string& clip);
    // Plays `clip` once and then loops `loop`.
    Routine DoPlayThenLoop(std::string clip, std::string loop);
    Routine DoPlayThenCall(std::string clip, Action onEnd);
};
