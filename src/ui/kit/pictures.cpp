/*
 * Turns sprites into nodes. Plate underlies everything but Shadow: it names the node after the
 * sprite and switches off pointer hits. Picture then takes the sprite's own size, Icon keeps its
 * proportions, and Wood switches the hits on again. Glow adds a Spinner, which turns the node at
 * each animation step.
 */
#include "ui/kit/pictures.h"

#include "engine/core/time.h"
#include "ui/kit/containers.h"

namespace Kit {

namespace {

constexpr float kPaperMargin = 24;
constexpr float kGlowDegreesPerSecond = -24;

class Spinner : public Engine::Component {
public:
    void OnAnimate() override {
        const float angle = GetNode().LocalRotation() + kGlowDegreesPerSecond * Engine::Time::RealDelta();
        // Keeps the angle within one turn, since a float that kept growing would lose precision
        // and the rays would start to jerk. A full turn takes 15 seconds.
        GetNode().SetLocalRotation(std::fmod(angle, 360.0f));
    }
};

} // namespace

Image& Picture(Node& parent, std::string_view sprite, Vec2 at) {
    Image& image = Plate(parent, sprite, at, {});
    // Not SetNativeSize: a template is built before it comes under a canvas.
    if (image.GetSprite())
        image.GetNode().SetSize(image.GetSprite().Size());
    return image;
}

Image& Icon(Node& parent, std::string_view sprite, Vec2 at, float size) {
    return Plate(parent, sprite, at, {size, size}).SetPreserveAspect(true);
}

Image& Plate(Node& parent, std::string_view sprite, Vec2 at, Vec2 size) {
    // "ui/rays" names the node "rays". Without a slash rfind gives npos, and npos + 1 wraps to 0,
    // so the whole name is kept.
    Node& node = Group(parent, sprite.empty() ? "Image" : std::string(sprite.substr(sprite.rfind('/') + 1)), at, size);
    return node.Add<Image>(sprite.empty() ? Sprite{} : Sprite::Load(sprite)).SetRaycastTarget(false);
}

Image& Inset(Node& parent, Vec2 at, Vec2 size) {
    return Plate(parent, "ui/inset", at, size);
}

Image& Card(Node& parent, Vec2 at, Vec2 size) {
    return Plate(parent, "ui/card", at, size);
}

Node& Wood(Node& parent, Vec2 at, Vec2 size) {
    Node& node = Group(parent, "Wood", at, size);
    // The sprite reaches past the wood, to hold its shadow.
    Plate(node, "ui/panel_wood", {}, {}).SetRaycastTarget(true).GetNode().Stretch(-12, -8, -12, -20);
    return node;
}

Node& Panel(Node& parent, Vec2 at, Vec2 size) {
    Node& node = Wood(parent, at, size).SetName("Panel");
    Plate(node, "ui/panel_paper", {}, {}).GetNode().Stretch(kPaperMargin - 2);
    return node;
}

Image& Glow(Node& parent, Vec2 at, float size) {
    Image& rays = Icon(parent, "ui/rays", at, size);
    rays.GetNode().Add<Spinner>();
    return rays;
}

Image& Shadow(Node& node, float alpha) {
    return node.Stretch().Add<Image>(Palette::kShadow.WithAlpha(alpha));
}

} // namespace Kit
