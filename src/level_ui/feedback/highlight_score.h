// The word of praise that pops up when one shot has scored a lot. It returns itself to the pool.
#pragma once

#include "core/base_behaviour.h"

class HighlightScore : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Show(float score);

    Ref<SpriteRenderer> textImage;
};
