/*
 * Lists the buttons that can be pressed and the texts that can be read at the moment of the call.
 * Buttons come from a walk of the node tree, checked against a hit map; texts come from the items
 * that a Renderer collects, and keep their order.
 */
#include "engine/ui/ui_probe.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_map.h"

namespace Engine::UiProbe {

namespace {

std::string LabelOf(const Button& button) {
    std::string label;
    // A disabled or empty text adds no blank either: "Play", "" and "2" give "Play 2".
    for (const Ref<Text>& text : button.GetNode().GetAllInChildren<Text>())
        if (const std::string words = text->PlainText(); text->IsEnabled() && !words.empty())
            label += (label.empty() ? "" : " ") + words;
    return label;
}

bool IsInSight(const Node& node, const DrawState& state) {
    const Vec2 scale = node.WorldScale();
    const Rect rect = node.WorldRect();
    // A node scaled to zero on either axis shows nothing, whatever its rectangle overlaps. Without
    // a clip, the camera's view is the only bound.
    return scale.x != 0 && scale.y != 0 && rect.Overlaps(Camera::MainView()) &&
           (!state.clip || rect.Overlaps(*state.clip));
}

} // namespace

std::vector<ButtonInfo> Buttons() {
    const HitMap hitMap;
    std::vector<ButtonInfo> buttons;
    for (const Ref<Button>& button : Node::Root().GetAllInChildren<Button>())
        if (button->IsInteractable())
            if (const std::optional<Vec2> point = hitMap.PointOf(*button))
                buttons.push_back({button, button->GetNode().Name(), LabelOf(*button), *point});
    return buttons;
}

std::vector<Ref<const Text>> VisibleTexts() {
    Renderer renderer;
    std::vector<Ref<const Text>> texts;
    for (const Renderer::Item& item : renderer.Collect(Node::Root())) {
        // Null for drawables of other kinds, which are passed over.
        const auto* text = dynamic_cast<const Text*>(item.drawable);
        if (text && !text->PlainText().empty() && IsInSight(text->GetNode(), item.state))
            texts.emplace_back(text);
    }
    return texts;
}

} // namespace Engine::UiProbe
