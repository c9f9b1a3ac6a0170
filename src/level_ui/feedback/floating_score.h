// The points that rise from a popped ball. It returns itself to the pool.
#pragma once

#include "core/base_behaviour.h"
#include "engine/text/text.h"

class FloatingScore : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Show(int score, const Engine::TextMaterial& colorMaterial, int sortingOrder);

    Ref<Text> textMesh;
};
