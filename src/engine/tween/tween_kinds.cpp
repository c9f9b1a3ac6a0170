// The properties that tweens animate.
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_animation.h"

namespace Engine {

namespace {

using Setter = PropertyAnimation::Setter;

// Tweening a destroyed object is a fault like any other use of it.
Tween Animate(Ref<const Object> target, float seconds, std::function<Setter()> begin) {
    return Tween{std::make_shared<PropertyAnimation>(*target, seconds, std::move(begin))};
}

template <class T>
Tween Between(Ref<const Object> target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    // The outer lambda runs when the tween begins, so `get` reads the start value then and not
    // when the tween is made. The inner one is the setter, which keeps that value for every later
    // progress.
    return Animate(target, seconds, [=] { return [=, from = get()](float t) { set(Lerp(from, to, t)); }; });
}

// A Vec2 property of a node as a pair of member pointers, so that one helper can serve them all.
// Both must name the same property, because OneAxis writes back what it has read.
struct NodeVector {
    Vec2 (Node::*get)() const;
    Node& (Node::*set)(Vec2);
};

constexpr NodeVector kPosition{&Node::Position, &Node::SetPosition};
constexpr NodeVector kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr NodeVector kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr NodeVector kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr NodeVector kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
// Indices into a Vec2, for OneAxis.
constexpr int kX = 0;
constexpr int kY = 1;

// `course` turns the start value into the value for each progress.
template <class Course>
Tween Along(Ref<Node> node, NodeVector property, float seconds, Course course) {
    // `course` is called once, when the tween begins, and the function it returns is called for
    // each progress. Costly preparation, such as measuring a path, therefore belongs in `course`
    // itself.
    return Animate(node, seconds, [=] {
        return [=, at = course((*node.*property.get)())](float t) { (*node.*property.set)(at(t)); };
    });
}

Tween BothAxes(Ref<Node> node, NodeVector property, Vec2 to, float seconds) {
    return Along(node, property, seconds, [to](Vec2 from) { return [=](float t) { return Lerp(from, to, t); }; });
}

Tween OneAxis(Ref<Node> node, NodeVector property, int axis, float to, float seconds) {
    const auto get = [=] { return (*node.*property.get)()[axis]; };
    const auto set = [=](float value) {
        // The vector is read afresh at each step and only one component replaced, so an X and a Y
        // tween can run on one node together. At (3, 7), the value 5 for x writes (5, 7).
        Vec2 vector = (*node.*property.get)();
        vector[axis] = value;
        (*node.*property.set)(vector);
    };
    // The type is spelled out because it cannot be deduced from lambdas, which are not yet
    // std::functions.
    return Between<float>(node, get, set, to, seconds);
}

// Straight pieces, walked at an even speed.
class Polyline {
public:
    // Needs at least one point. m_reach starts with 0 for the first point and then gains one entry
    // per further point, so both vectors have the same length.
    explicit Polyline(std::vector<Vec2> points) : m_points(std::move(points)), m_reach{0} {
        for (std::size_t i = 1; i < m_points.size(); ++i)
            m_reach.push_back(m_reach.back() + Distance(m_points[i - 1], m_points[i]));
    }

    Vec2 operator()(float progress) const {
        // The clamp keeps an ease that overshoots from leaving the path.
        const float distance = Clamp01(progress) * m_reach.back();
        // Finds the first point that lies strictly beyond the distance. It is never point 0, whose
        // reach is 0, and the divisor below is never zero, because pieces of no length are
        // skipped. For reaches 0, 5 and 11, progress 0.5 is distance 5.5: next is 2, and the
        // result lies 0.5 / 6 of the way from point 1 to point 2.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(m_reach, distance) - m_reach.begin());
        if (next == m_reach.size())
            return m_points.back();
        return Lerp(m_points[next - 1], m_points[next],
                    (distance - m_reach[next - 1]) / (m_reach[next] - m_reach[next - 1]));
    }

private:
    std::vector<Vec2> m_points;
    // The length of the way from the first point to the point of the same index; it never
    // decreases, as the binary search requires.
    std::vector<float> m_reach;
};

// Samples a smooth curve that passes through every point, for Polyline to walk. Each span adds 12
// samples from its first point on, and the last point closes the curve: 3 points give 25, and a
// single point gives just itself. There must be at least one.
std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points) {
    constexpr int kPiecesPerSpan = 12;
    // Beyond either end the end point is repeated, which gives the first and last spans the
    // neighbours they lack.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec2> curve;
    for (int span = 0; span + 1 < static_cast<int>(points.size()); ++span) {
        const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
        for (int piece = 0; piece < kPiecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesPerSpan;
            // At t = 0 this is b, and at t = 1 the terms add up to c, so neighbouring spans meet.
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Tween Through(Ref<Node> node, NodeVector property, std::vector<Vec2> points, float seconds, PathType type) {
    return Along(node, property, seconds, [points = std::move(points), type](Vec2 from) {
        // Built when the tween begins, since the way starts where the node is then. The start is
        // not added twice if the points already begin there, and with no points at all the way is
        // the start alone, so the node stays put.
        std::vector<Vec2> way = points;
        if (way.empty() || way.front() != from)
            way.insert(way.begin(), from);
        return Polyline{type == PathType::CatmullRom ? CatmullRom(way) : way};
    });
}

// Offsets from zero back to zero that swing to roughly opposite sides, each weaker than the last.
auto Jolts(Vec2 strength, float seconds, int vibrato) {
    // A stream of its own, so that a shake changes no draw of the game.
    struct ShakeChance : RandomGenerator {};
    constexpr float kSpreadDegrees = 50;
    // Half a second at 10 jolts per second gives 5; a very short shake still gets 2.
    const int count = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec2> offsets{{}};
    for (int i = 0; i < count; ++i) {
        // Successive jolts are half a turn apart, give or take the random spread. The base of 45
        // degrees lies between the axes, so both components of the strength take part.
        const float angle =
            45 + 180 * static_cast<float>(i) + RunState<ShakeChance>().Range(-kSpreadDegrees, kSpreadDegrees);
        // With 5 jolts the weights are 1, 0.8, 0.6, 0.4 and 0.2.
        offsets.push_back(Direction(angle) * strength * (1 - static_cast<float>(i) / static_cast<float>(count)));
    }
    offsets.emplace_back();
    return [offsets = std::move(offsets)](float progress) {
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // The cap keeps index + 1 valid at progress 1, where the Lerp then lands on the closing
        // zero. Five jolts make 7 offsets, so progress 0.75 is place 4.5, halfway between offsets
        // 4 and 5.
        const std::size_t index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        return Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index));
    };
}

Tween Shake(Ref<Node> node, NodeVector property, Vec2 strength, float seconds, int vibrato) {
    // The jolts are drawn here, when the tween is made, so a restart or another loop repeats the
    // same ones. The resting value is read only when the tween begins.
    const auto course = [jolts = Jolts(strength, seconds, vibrato)](Vec2 rest) {
        return [=](float t) { return rest + jolts(t); };
    };
    // Replaces the default ease of a property animation, which would space the jolts unevenly.
    return Along(node, property, seconds, course).SetEase(Ease::Linear);
}

} // namespace

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(node, kPosition, to, seconds);
}
Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kPosition, kX, to, seconds);
}
Tween Tween::MoveY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kPosition, kY, to, seconds);
}
Tween Tween::LocalMove(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(node, kLocalPosition, to, seconds);
}
Tween Tween::LocalMoveX(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, kX, to, seconds);
}
Tween Tween::LocalMoveY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, kY, to, seconds);
}
Tween Tween::AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(node, kAnchoredPosition, to, seconds);
}
Tween Tween::AnchoredMoveX(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kAnchoredPosition, kX, to, seconds);
}
Tween Tween::AnchoredMoveY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kAnchoredPosition, kY, to, seconds);
}
Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(node, kScale, to, seconds);
}
Tween Tween::Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec2{to, to}, seconds);
}
Tween Tween::ScaleX(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kScale, kX, to, seconds);
}
Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, kScale, kY, to, seconds);
}
Tween Tween::SizeDelta(Ref<Node> node, Vec2 to, float seconds) {
    return BothAxes(node, kSizeDelta, to, seconds);
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    const auto get = [node] { return node->LocalRotation(); };
    const auto set = [node](float angle) { node->SetLocalRotation(angle); };
    // The angle is interpolated as a plain float, with no search for the shorter way round.
    return To(node, get, set, degrees, seconds);
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
    return Through(node, kPosition, std::move(points), seconds, type);
}

Tween Tween::LocalPath(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
    return Through(node, kLocalPosition, std::move(points), seconds, type);
}

Tween Tween::ShakePosition(Ref<Node> node, Vec2 strength, float seconds, int vibrato) {
    // Acts on the anchored position, whereas Move and Path act on Position.
    return Shake(node, kAnchoredPosition, strength, seconds, vibrato);
}

Tween Tween::ShakeScale(Ref<Node> node, Vec2 strength, float seconds, int vibrato) {
    return Shake(node, kScale, strength, seconds, vibrato);
}

Tween Tween::ShakeRotation(Ref<Node> node, float degrees, float seconds, int vibrato) {
    // The angle is a float, so this cannot go through Along. The strength has no y, and the x of
    // each offset serves as the degrees to add to the resting angle.
    const auto begin = [node, jolts = Jolts({degrees, 0}, seconds, vibrato)] {
        return [=, rest = node->LocalRotation()](float t) { node->SetLocalRotation(rest + jolts(t).x); };
    };
    return Animate(node, seconds, begin).SetEase(Ease::Linear);
}

Tween Tween::To(Ref<const Object> target, std::function<float()> get, std::function<void(float)> set, float to,
                float seconds) {
    return Between(target, std::move(get), std::move(set), to, seconds);
}

Tween Tween::To(Ref<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                float seconds) {
    return Between(target, std::move(get), std::move(set), to, seconds);
}

Tween Tween::Value(Ref<const Object> target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is fixed, so nothing is read from the target, which only decides how long the
    // tween may live.
    const auto get = [from] { return from; };
    return To(target, get, std::move(set), to, seconds);
}

} // namespace Engine
