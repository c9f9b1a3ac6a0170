/*
 * Shows its state through skeleton clips: Configure plays the normal one and AnimateChecked the
 * checked one.
 */
#include "ui/widgets/gui_checkbox.h"

#include "engine/skeleton/skeleton.h"
#include "ui/kit/containers.h"

namespace {

constexpr float kArtSize = 96;

} // namespace

GUICheckbox& GUICheckbox::Build(Node& parent, Vec2 at, float size) {
    auto& checkbox = Kit::Group(parent, "Checkbox", at, {size, size}).Add<GUICheckbox>();
    // The default size of 64 scales the art by 64 / 96, or two thirds.
    checkbox.animation = checkbox.GetNode().AddChild("Box").SetLocalScale(size / kArtSize).Add<Skeleton>("checkbox");
    return checkbox;
}

void GUICheckbox::Configure() {
    animation->Play(normalAnimation);
}

void GUICheckbox::AnimateChecked() {
    animation->Play(checkedAnimation);
}
