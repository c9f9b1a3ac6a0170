/*
 * Assembles small displays from plates, icons and texts, and returns references to the pieces
 * whose content changes. Measures are largely shares of the given size, so a display scales with
 * it. The counters and the timer share IconPill, and tones reach the sprites through Toned, which
 * appends the tone's name to a prefix.
 */
#include "ui/kit/widgets.h"

#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"

namespace Kit {

namespace {

std::string Toned(std::string prefix, Tone tone) {
    return prefix.append(NameOf(tone));
}

// A pill with an icon over its left end, and a text from `addText` in the rest.
CounterParts IconPill(Node& parent, std::string_view plate, std::string_view icon, Vec2 at, Vec2 size, float iconSize,
                      decltype(Label)& addText) {
    Node& node = Plate(parent, plate, at, size).GetNode();
    // Centres the icon on the left end of the pill. At 190 by 72 with an icon of 72, iconX is -59,
    // the icon ends at -23 and the text may reach 77, so it gets a box 100 wide around 27.
    const float iconX = (size.y - size.x) / 2;
    const float left = iconX + iconSize / 2;
    const float right = size.x / 2 - size.y * 0.25f;
    Image& image = Icon(node, icon, {iconX, 0}, iconSize);
    return {node, image, addText(node, {}, {(left + right) / 2, 0}, size.y * 0.5f, right - left)};
}

} // namespace

BarParts Bar(Node& parent, Vec2 at, Vec2 size, Tone tone) {
    Node& node = Plate(parent, "ui/bar_back", at, size).GetNode();
    // Takes its size from the Stretch below, which leaves a rim of a ninth of the bar's height.
    Image& fill = Plate(node, Toned("ui/bar_", tone), {}, {}).SetFill(Engine::Fill::FromLeft).SetFillAmount(0);
    fill.GetNode().Stretch(size.y / 9);
    return {node, fill, Heading(node, {}, {0, 1}, size.y * 0.7f, size.x - size.y / 2)};
}

BadgeParts Badge(Node& parent, const Caption& caption, Vec2 at, Tone tone, float size) {
    // `size` is a float and is multiplied first, so 48 / 44 is not cut to 1: a size of 44 gives a
    // plate 48 wide.
    Image& plate = Plate(parent, Toned("ui/badge_", tone), at, {size * 48 / 44, size});
    Text& text = Label(plate.GetNode(), caption, {}, size * 0.6f, size * 0.86f);
    text.SetColor(Color::White());
    return {plate.GetNode(), plate, text};
}

CounterParts CounterPlate(Node& parent, std::string_view icon, Vec2 at, Vec2 size) {
    CounterParts parts = IconPill(parent, "ui/plate", icon, at, size, size.y, Label);
    // Ears and tails stay inside the rim.
    parts.icon.GetNode().At(parts.icon.GetNode().AnchoredPosition().x + size.y * 0.1f, 2).SetLocalScale(0.92f);
    return parts;
}

CounterParts CoinPlate(Node& parent, Vec2 at, Vec2 size) {
    return IconPill(parent, "ui/plate", "ui/coin", at, size, size.y * 1.1f, Label);
}

CounterParts TimerPlate(Node& parent, Vec2 at, Vec2 size) {
    return IconPill(parent, "ui/plate_dark", "ui/clock", at, size, size.y * 1.25f, Heading);
}

CounterParts RewardSlot(Node& parent, std::string_view icon, Vec2 at, float size) {
    Node& node = Icon(parent, "ui/slot", at, size).GetNode();
    Image& image = Icon(node, icon, {}, size * 0.72f);
    // At size 112 the amount lies 44.8 below the centre, in a box 123.2 wide, a little wider than
    // the slot.
    return {node, image, Heading(node, {}, {0, -size * 0.4f}, size * 0.33f, size * 1.1f)};
}

std::array<Ref<Image>, 3> Stars(Node& parent, Vec2 at, float scale) {
    struct Place {
        Vec2 at;
        float size;
        float degrees;
    };
    static constexpr Place kPlaces[] = {{{-142, -16}, 130, 14}, {{0, 16}, 170, 0}, {{142, -16}, 130, -14}};

    Node& arc = Group(parent, "Stars", at, Vec2{420, 200} * scale);
    const auto addStar = [&](std::string_view sprite, const Place& place) -> Image& {
        Image& star = Icon(arc, sprite, place.at * scale, place.size * scale);
        star.GetNode().SetLocalRotation(place.degrees);
        return star;
    };
    // All the empty ones first, so that a star which swoops in covers its neighbours.
    for (const Place& place : kPlaces)
        addStar("ui/star_empty", place);
    // Braces are evaluated from left to right, so the middle star is added after the left one and
    // the right one last, and each covers the one before.
    return {addStar("ui/star", kPlaces[0]), addStar("ui/star", kPlaces[1]), addStar("ui/star", kPlaces[2])};
}

Text& Ribbon(Node& parent, const Caption& title, Vec2 at, float scale) {
    Node& ribbon = Plate(parent, "ui/ribbon", at, Vec2{568, 136} * scale).GetNode();
    return Outline(Heading(ribbon, title, {0, 14 * scale}, 50 * scale, 400 * scale), Palette::kRibbonOutline);
}

Engine::InputField& TextField(Node& parent, std::string name, Vec2 at, Vec2 size) {
    // Plate switches pointer hits off, and a field has to be touched before it can be typed in.
    Node& node = Plate(parent, "ui/plate", at, size).SetRaycastTarget(true).GetNode().SetName(std::move(name));
    Text& text = Body(node, {}, {}, {size.x - size.y * 0.7f, size.y}, size.y * 0.4f);
    return node.Add<Engine::InputField>(text.SetWrap(false).SetAlignment(Engine::TextAlign::Left));
}

} // namespace Kit
