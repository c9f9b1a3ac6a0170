/*
 * Draws an image into a draw list and measures the box around its vertices, so fill and aspect are
 * judged by geometry, not pixels.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "ui_test.h"

namespace {

using namespace Engine;

class ImageTest : public UiTest {
protected:
    // The box around the image's quads, in pixels from the middle of the screen with y down.
    static std::optional<Rect> Drawn(const Image& image) {
        DrawList list;
        list.BeginFrame(Camera::MainView(), Screen::Size());
        list.BeginDrawable(image.GetNode().LocalToWorld(), DrawState::Of(image.GetNode()));
        image.Draw(list);
        std::optional<Rect> box;
        for (const Vertex& vertex : list.Vertices()) {
            const Vec2 point = vertex.position - Screen::Size() / 2.0f;
            // Starts at the first vertex, as a box begun at the middle would reach too far;
            // without vertices it stays empty, meaning nothing drawn.
            box = box.value_or(Rect{point, point}).Union({point, point});
        }
        return box;
    }

    Node& node = canvas.AddChild("Image").Sized(200, 20);
};

TEST_F(ImageTest, PlainAndSlicedImagesFillAlike) {
    Image& image = node.Add<Image>().SetFill(Fill::FromRight);
    for (const Sprite sprite : {Sprite{}, Sprite::Load("ui/bar_blue")}) {
        image.SetSprite(sprite).SetFillAmount(0.25f);
        // A quarter of 200 is 50, kept at the right end: 50 to 100. An amount of 7 counts as full.
        EXPECT_THAT(Drawn(image).value().min, IsNear(50, -10));
        EXPECT_THAT(Drawn(image.SetFillAmount(7)).value().Size(), IsNear(200, 20));
        EXPECT_FALSE(Drawn(image.SetFillAmount(std::nanf(""))));
    }
}

TEST_F(ImageTest, AnIconKeepsItsShapeAndShowsNothingWithoutASprite) {
    Image& image = node.Add<Image>("ui/coin").SetPreserveAspect(true);
    // The node's height of 20 limits the coin, not its width.
    EXPECT_THAT(Drawn(image).value().Size(), IsNear(20, 20));
    EXPECT_FALSE(Drawn(image.SetSprite(Sprite{})));
}

} // namespace
