// The base of the game's components, and the engine's everyday names for all game code.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

#include <functional>

namespace Engine {
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class Skeleton;
class Sprite;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Anchor = Engine::Anchor;
using Engine::Button;
using Engine::Camera;
using Engine::Canvas;
using Engine::CanvasGroup;
using Engine::Color;
using Engine::Curve;
using Engine::Ease;
using Engine::EndOfFrame;
using Engine::Image;
using Engine::Keep;
using Engine::LoopType;
using Engine::NextFrame;
using Engine::Node;
using Engine::ParticleSystem;
using Engine::PathType;
using Engine::RealSeconds;
using Engine::Rect;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Signal;
using Engine::Skeleton;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Text;
using Engine::Tween;
using Engine::Until;
using Engine::Vec2;

// A callback that may be empty.
using Action = std::function<void()>;

// Calls a callback if there is one. It runs from a copy, so it may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

// Needs no clean-up of its own: members die with the component, and every Ref to it reads as empty from then on.
class BaseBehaviour : public Engine::Component {};
