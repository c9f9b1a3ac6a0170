// Animates a value over time, alone or in a sequence:
//
//     Tween::Sequence(this)
//         .Append(Tween::Scale(star, 1.2f, 0.05f))
//         .Join(Tween::Fade(glow, 0, 0.1f).SetEase(Ease::Linear))
//         .OnComplete(this, [this] { Despawn(); });
//
// A tween plays as soon as it is made, reads its start value when it starts and ends with its target. Tween is only
// a handle: dropping it stops nothing, and using it after the end is harmless. A routine can `co_await` one.
#pragma once

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Node;
class TweenAnimation;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

class Tween {
public:
    static constexpr int kForever = -1;

    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveX(Ref<Node> node, float to, float seconds);
    static Tween MoveY(Ref<Node> node, float to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween LocalMoveX(Ref<Node> node, float to, float seconds);
    static Tween LocalMoveY(Ref<Node> node, float to, float seconds);
    static Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
    static Tween AnchoredMoveX(Ref<Node> node, float to, float seconds);
    static Tween AnchoredMoveY(Ref<Node> node, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds);
    static Tween ScaleX(Ref<Node> node, float to, float seconds);
    static Tween ScaleY(Ref<Node> node, float to, float seconds);
    // The local angle as a plain number: from 0 to 720 is two turns.
    static Tween Rotate(Ref<Node> node, float degrees, float seconds);
    static Tween SizeDelta(Ref<Node> node, Vec2 to, float seconds);
    // From where the node is through the points, at an even speed before easing.
    static Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
    static Tween LocalPath(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear);
    // Jolts that die down and end where they began; `vibrato` is jolts per second.
    static Tween ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10);
    static Tween ShakeScale(Ref<Node> node, Vec2 strength, float seconds, int vibrato = 10);

    // Any property of any object.
    static Tween To(Ref<const Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                    float seconds);
    static Tween To(Ref<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                    float seconds);
    static Tween Value(Ref<const Object> target, float from, float to, float seconds, std::function<void(float)> set);

    // For whatever has Alpha and SetAlpha, or GetColor and SetColor; given as a Ref, a reference or a pointer.
    template <class Target>
    static Tween Fade(Target&& target, float alpha, float seconds) {
        auto* object = Address(target);
        return To(
            object, [object] { return object->Alpha(); }, [object](float a) { object->SetAlpha(a); }, alpha, seconds);
    }
    template <class Target>
    static Tween Tint(Target&& target, Color color, float seconds) {
        auto* object = Address(target);
        return To(
            object, [object] { return object->GetColor(); }, [object](Color c) { object->SetColor(c); }, color,
            seconds);
    }

    // An empty sequence that ends with its owner. Its default ease is linear.
    static Tween Sequence(Ref<const Object> owner);
    // Stops the target's tweens and sequences where they are. A tween inside a sequence belongs to the sequence.
    static void KillAll(Ref<const Object> target);

    // Set a tween up fully before adding it to a sequence.
    Tween Append(Tween step) const;
    // Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float atSeconds, Tween step) const;
    Tween AppendInterval(float seconds) const;
    // Runs on behalf of the sequence's owner.
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Ignores the time scale.
    Tween SetRealTime() const;
    // Stays around after it has completed, for Restart.
    Tween KeepAlive() const;
    // Each callback is dropped when its owner is destroyed.
    Tween OnStart(Ref<const Object> owner, std::function<void()> callback) const;
    Tween OnUpdate(Ref<const Object> owner, std::function<void()> callback) const;
    Tween OnComplete(Ref<const Object> owner, std::function<void()> callback) const;

    Tween Pause() const;
    Tween Play() const;
    // Plays again from the start values that were read the first time.
    void Restart() const;
    // Jumps to the end and runs the callbacks.
    void Complete() const;
    void Kill() const;

    // Neither completed nor killed.
    bool IsActive() const;
    // With delay and loops.
    float Duration() const;

    Until operator co_await() const {
        return Until{[tween = *this] { return !tween.IsActive(); }};
    }

    // Only the World calls this.
    static void StepAll();

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenAnimation> animation);

private:
    template <class T>
    static T* Address(Ref<T> ref) {
        return &*ref;
    }
    template <class T>
    static T* Address(T* pointer) {
        return pointer;
    }
    template <std::derived_from<Object> T>
    static T* Address(T& object) {
        return &object;
    }

    std::weak_ptr<TweenAnimation> m_animation;
};

} // namespace Engine
