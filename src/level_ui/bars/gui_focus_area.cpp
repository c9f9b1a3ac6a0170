/*
 * Puts a full-height strip at each side of the parent and gives both the width of the margin.
 */
#include "level_ui/bars/gui_focus_area.h"

#include "ui/kit/kit.h"

namespace {

Node& AddStroke(Node& parent, std::string_view sprite, float side) {
    return Kit::Plate(parent, sprite, {}, {}).GetNode().SetAnchors({side, 0}, {side, 1}).SetPivot(Anchor::kRight);
}

} // namespace

GUIFocusArea& GUIFocusArea::Build(Node& parent) {
    Node& root = parent.AddChild("Focus Area").Stretch();
    auto& area = root.Add<GUIFocusArea>();
    area.leftStrokeTrans = AddStroke(root, "level/trunk_left", 0);
    area.rightStrokeTrans = AddStroke(root, "level/trunk_right", 1);
    return area;
}

void GUIFocusArea::Configure(float focusOffsetX) {
    rightStrokeTrans->At(0, 0).SetSizeDelta({focusOffsetX, 0});
    // Both strips pivot on their right edge, so the left one must be moved in by its own width:
    // with a margin of 80 it covers 0 to 80 from the parent's left.
    leftStrokeTrans->At(focusOffsetX, 0).SetSizeDelta({focusOffsetX, 0});
}
