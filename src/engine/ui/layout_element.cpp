#include "engine/ui/layout_element.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace Engine {

LayoutExtent LayoutElement::ExtentOf(const Node& node, Axis axis) {
    float size = Along(node.Size(), axis);
    if (const Ref<LayoutElement> element = node.Get<LayoutElement>(); element && element->IsEnabled()) {
        const Ref<Text> text = node.Get<Text>();
        // Rounded up, or rounding could make a text shrink in a box of its very own size.
        if (text && axis == Axis::Horizontal && element->m_fitsTextWidth)
            return {.preferred = std::ceil(text->PreferredSize().x)};
        if (text && axis == Axis::Vertical && element->m_fitsTextHeight)
            return {.preferred = std::ceil(text->PreferredHeight(node.Size().x))};
        if (const float preferred = Along(element->m_preferredSize, axis); preferred >= 0)
            size = preferred;
    }
    return {.min = size, .preferred = size};
}

} // namespace Engine
