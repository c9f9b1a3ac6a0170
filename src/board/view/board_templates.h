// The short ways to register a particle effect or a ball as a template, and the board's own templates.
#pragma once

#include "board/view/base_ball_view.h"
#include "engine/scene/templates.h"

#include <functional>
#include <string>
#include <utility>

/// Above every ball and below the splash texts.
inline constexpr int kBoardEffectOrder = 88;

/// A template whose root plays particles/<particles>.json; show it with BoardSpawner::PlayEffect.
void RegisterEffectTemplate(std::string path, std::string particles, int sortingOrder = kBoardEffectOrder);

/// A ball's template. `dress` adds what the kind has beyond the two sprites, such as its creature.
template <class View>
void RegisterBallTemplate(std::string path, std::function<void(View&)> dress = {}) {
    Engine::Templates::Register(
        std::move(path), [dress = std::move(dress)](Node& root) { Invoke(dress, BaseBallView::Build<View>(root)); });
}

/// The colliders, the range marker and the effects that all balls share.
void RegisterBoardTemplates();
