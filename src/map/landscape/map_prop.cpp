/*
 * Reads the map's props from JSON and draws them in motion. A prop's pose is computed afresh from
 * the clock and its phase, so nothing is stored between frames and a prop that goes undrawn for a
 * while resumes in the right place. Read turns names into enumerators and fills in defaults; Draw
 * lays the pose over the prop's own position, scale and tint.
 */
#include "map/landscape/map_prop.h"

#include "engine/json/json.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

using Engine::Vec2;
using Motion = MapProp::Motion;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Changes laid over the prop's resting place; the defaults leave it as it is.
struct Pose {
    Vec2 shift{};
    float degrees = 0;
    Vec2 scale{1, 1};
    // How far the top is blown aside, for each unit of height.
    float lean = 0;
    float alpha = 1;
};

// The place of a name in a list, as the enumerator of that number.
template <class Enum>
Enum Named(const Engine::Json& name, std::initializer_list<std::string_view> names, Enum fallback) {
    if (name.IsNull())
        return fallback;
    const auto found = std::ranges::find(names, name.AsString());
    if (found == names.end())
        throw std::runtime_error("The map's table has an unknown name: " + name.AsString());
    // The list has to follow the enum's order, as only the position counts: "flat" is second and
    // becomes enumerator 1.
    return static_cast<Enum>(found - names.begin());
}

// Time stays a double until it is reduced to a share of the period, since a float would grow too
// coarse after long running.
Pose PoseAt(Motion motion, double seconds) {
    // From 0 to 1 in every period, and the sine of that.
    const auto cycle = [seconds](double period) { return static_cast<float>(std::fmod(seconds / period, 1.0)); };
    // The lag is a share of the period; 0.25 turns the sine into a cosine, which gives the
    // direction in which the unlagged wave is moving.
    const auto wave = [&](double period, float lag = 0) { return std::sin(2 * kPi * (cycle(period) + lag)); };
    const auto arc = [](float t) { return t < 1 ? std::sin(kPi * t) : 0; };

    switch (motion) {
    case Motion::Still:
        break;
    case Motion::Sway:
        return {.lean = 0.022f * wave(3.7) + 0.01f * wave(1.9)};
    case Motion::Bob:
        return {.shift = {0, 0.035f * wave(2.6)}, .degrees = 2.5f * wave(3.4)};
    case Motion::Spin:
        return {.degrees = -360 * cycle(9)};
    case Motion::Hop: {
        // Two hops of 0.384 seconds each fill the first 0.24 of the 3.2 second period; then the
        // prop rests.
        const float jump = cycle(3.2) < 0.24f ? std::abs(std::sin(cycle(3.2) / 0.12f * kPi)) : 0;
        return {.shift = {0, 0.2f * jump}, .scale = {1 - 0.07f * jump, 1 + 0.1f * jump + 0.02f * wave(1.6)}};
    }
    case Motion::Swim: {
        // The sign follows the swimming direction, so the picture is mirrored at each end. The
        // factor of 14 with the clamp squeezes the turn into about a third of a second.
        const float heading = std::clamp(14 * wave(16, 0.25f), -1.0f, 1.0f);
        return {.shift = {0.6f * wave(16), 0.025f * wave(1.8)}, .scale = {heading, 1}};
    }
    case Motion::Flutter:
        return {.shift = {0.8f * wave(11) + 0.15f * wave(2.3), 0.5f * wave(7.3) + 0.06f * wave(0.7)},
                .degrees = -25 * wave(11, 0.25f),
                .scale = {0.65f + 0.35f * wave(0.28), 1}};
    case Motion::Fall: {
        // Sinks from 1.5 above its place to 1.5 below. It is transparent at both ends, which hides
        // the jump back to the top.
        const float t = cycle(6);
        return {.shift = {0.25f * wave(3) + 0.7f * t, 1.5f - 3 * t},
                .degrees = 360 * t,
                .alpha = std::min(3 * arc(t), 1.0f)};
    }
    case Motion::Smoke: {
        const float t = cycle(3);
        return {.shift = {0.3f * t * t, 0.9f * t}, .scale = Vec2{0.4f + t}, .alpha = arc(t)};
    }
    case Motion::Twinkle:
        return {.shift = {0.08f * wave(5), 0.06f * wave(7)}, .alpha = 0.55f + 0.45f * wave(2.4)};
    case Motion::Leap: {
        // Here t is in seconds, from 0 to 5. The leap takes the first one; after that arc gives 0
        // and Draw skips the prop.
        const float t = cycle(5) * 5;
        return {.shift = {t - 0.5f, 0.55f * arc(t)}, .degrees = 60 - 120 * t, .alpha = std::min(4 * arc(t), 1.0f)};
    }
    }
    return {};
}

} // namespace

MapProp MapProp::Read(const Engine::Json& entry) {
    return {.sprite = Engine::Sprite::Load("map/" + entry["sprite"].AsString()),
            .at = {entry["at"][0].AsFloat(), entry["at"][1].AsFloat()},
            .scale = Vec2{entry["scale"].AsFloat(1)},
            .tint = Engine::Color::Parse(entry["tint"].AsString("#fff")).value(),
            .layer = Named(entry["layer"], {"ground", "flat", "standing", "air"}, Layer::Standing),
            .motion =
                Named(entry["motion"],
                      {"still", "sway", "bob", "spin", "hop", "swim", "flutter", "fall", "smoke", "twinkle", "leap"},
                      Motion::Still),
            .glows = entry["glow"].AsBool(),
            .phase = entry["phase"].AsFloat()};
}

void MapProp::Draw(Engine::DrawList& list, double seconds) const {
    // The phase is in seconds: 1.3 puts two bobbing props half of their 2.6 second rise and fall
    // apart.
    const Pose pose = PoseAt(motion, seconds + phase);
    if (pose.alpha <= 0)
        return;
    Engine::Affine placement = Engine::Affine::From(at + pose.shift, pose.degrees, scale * pose.scale);
    // Shears the picture, so the base stays put while the top moves aside. Scaling the lean by the
    // prop's height keeps the angle the same for large and small props.
    placement.yAxis.x += pose.lean * scale.y;
    list.SetBlend(glows ? Engine::Blend::Additive : Engine::Blend::Normal);
    list.AddSprite(sprite, placement, tint.WithAlpha(tint.a * pose.alpha));
}
