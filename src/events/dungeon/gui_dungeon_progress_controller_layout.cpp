/*
 * Assembles the progress bar, its marks and their gift boxes, and hands them to the controller.
 * All marks are made up front and stay hidden until the spawner places them, so Configure creates
 * no nodes.
 */
#include "events/dungeon/gui_dungeon_progress_controller.h"

#include "events/dungeon/gui_dungeon_mark.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_custom_mark_progress.h"

#include <fmt/format.h>

namespace {

constexpr Vec2 kBarAt{-14, -38};
constexpr Vec2 kBarSize{400, 30};

void AddMark(Node& container) {
    Node& node = Kit::Group(container, "Mark").SetActive(false);
    auto& mark = node.Add<GUIDungeon_Mark>();
    mark.giftBoxImage = Kit::Icon(node, "", {}, 0);
    // Pivoted at its bottom edge, so that boxes of different native sizes all stand at the same
    // height above the mark.
    mark.giftBoxImage->GetNode().SetPivot(Anchor::kBottom).At(0, 22);
    Kit::Picture(node, "event_paths/mark", {});
    mark.levelIdText = Kit::Label(node, "", {0, 2}, 26, 36);
}

} // namespace

GUIDungeon_ProgressController& GUIDungeon_ProgressController::Build(Node& parent, Vec2 at) {
    Node& root = Kit::Inset(parent, at, kSize).GetNode().SetName("Dungeon Progress");
    auto& controller = root.Add<GUIDungeon_ProgressController>();

    const Kit::BarParts bar = Kit::Bar(root, kBarAt, kBarSize, Kit::Tone::Green);
    controller.progressBar = bar.node.Add<GUICustomMarkProgress>(bar.fill);

    // Has the place of the bar and the size of its fill, so a mark at share 0.4 stands where a
    // fill of 0.4 ends.
    Node& marks = Kit::Group(root, "Marks", kBarAt, bar.fill.GetNode().Size());
    controller.markSpawner = marks.Add<GUIDungeon_MarkSpawner>();
    controller.markSpawner->markContainer = marks;
    for (int i = 1; i <= kMarkCount; ++i) {
        AddMark(marks);
        controller.markSpawner->giftBoxList.push_back(Sprite::Load(fmt::format("event_paths/gift_{}", i)));
    }
    return controller;
}
