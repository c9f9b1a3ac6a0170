#include "preview/storyboard.h"

#include "baker/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/residency.h"
#include "engine/render/software_backend.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"

namespace Preview {
namespace {

using namespace Engine;

constexpr int kCellWidth = 196;
constexpr int kLabelHeight = 20;
constexpr int kGap = 2;
constexpr float kLabelSize = 14;
constexpr float kMargin = 0.1f;
// The cells of a very tall subject are made no taller than this many widths.
constexpr float kTallestCell = 1.6f;
// Holds anything that could appear on a screen.
const Rect kStage{{-40, -40}, {40, 40}};
constexpr Color kBackground = Color::Hex(0x5d8296);

void AddTo(DrawList& list, const Drawable& subject) {
    list.BeginDrawable(subject.GetNode().LocalToWorld(), {});
    subject.Draw(list);
}

Rect MeasureView(const Film& film) {
    Rect bounds;
    World world;
    film(world, [&](const Drawable& subject, const std::string&) {
        DrawList list;
        list.BeginFrame(kStage, kStage.Size() * kPixelsPerUnit);
        AddTo(list, subject);
        for (const Vertex& vertex : list.Vertices()) {
            const Vec2 fromTopLeft = vertex.position / kPixelsPerUnit;
            const Vec2 point{kStage.min.x + fromTopLeft.x, kStage.max.y - fromTopLeft.y};
            bounds = bounds.Union({point, point});
        }
    });
    const Vec2 size = bounds.Size() + 2 * kMargin;
    return Rect::FromCenter(bounds.Center(), {std::max(size.x, size.y / kTallestCell), size.y});
}

// `view` holds the subject with room above it for the label, and `picture` is a cell's size.
Baker::Image DrawCell(const Drawable& subject, const Text& label, const Rect& view, SoftwareBackend& picture,
                      Residency& plan) {
    const float unitsPerCellPixel = view.Width() / kCellWidth;
    DrawList list;
    list.BeginFrame(view, picture.FrameSize());
    AddTo(list, subject);
    const Vec2 labelCenter{view.Center().x, view.max.y - kLabelHeight * unitsPerCellPixel / 2};
    label.GetNode().SetPosition(labelCenter).SetLocalScale(unitsPerCellPixel * kPixelsPerUnit);
    AddTo(list, label);
    // A back end draws only the pages of art that the plan has made ready in it.
    plan.MakeReady(list, picture);
    picture.Submit(list, kBackground);

    const Vec2 size = picture.FrameSize();
    Baker::Image cell(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            const auto [r, g, b, a] = picture.PixelAt(x, y);
            cell.At(x, y) = {r, g, b, a};
        }
    }
    return cell;
}

} // namespace

void WriteStoryboard(const Film& film, const std::filesystem::path& png) {
    Rect view = MeasureView(film);
    const float unitsPerCellPixel = view.Width() / kCellWidth;
    view.max.y += kLabelHeight * unitsPerCellPixel;
    std::vector<Baker::Image> cells;
    World world;
    // Every cell is drawn into the same picture, which keeps the pages of art that it has been given.
    SoftwareBackend picture(kCellWidth, static_cast<int>(view.Height() / unitsPerCellPixel));
    Residency plan;
    Text& text = Node::Create("Label").Add<Text>("", kLabelSize);
    film(world, [&](const Drawable& subject, const std::string& label) {
        cells.push_back(DrawCell(subject, text.SetText(label), view, picture, plan));
    });

    if (cells.empty())
        throw std::runtime_error("There is nothing to show");
    const int count = static_cast<int>(cells.size());
    const int rowHeight = cells.front().Height() + kGap;
    const int rows = (count + kFramesInRow - 1) / kFramesInRow;
    Baker::Image board(kFramesInRow * (kCellWidth + kGap), rows * rowHeight, {.a = 255});
    for (int index = 0; index < count; ++index)
        board.Paste(cells[index], index % kFramesInRow * (kCellWidth + kGap), index / kFramesInRow * rowHeight, 0);
    board.Save(png);
}

} // namespace Preview
