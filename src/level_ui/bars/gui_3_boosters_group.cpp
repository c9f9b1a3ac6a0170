/*
 * Lays out a list of sprites as plates whose places and sizes depend on how many there are,
 * clearing the previous plates on each Configure.
 */
#include "level_ui/bars/gui_3_boosters_group.h"

#include "ui/kit/kit.h"

namespace {

// In shares of the group's size.
struct Place {
    Vec2 at;
    float size;
};

Place PlaceOf(std::size_t index, std::size_t count) {
    static constexpr Vec2 kOfThree[] = {{-0.2f, 0}, {0.2f, 0.2f}, {0.2f, -0.2f}};
    static constexpr Vec2 kOfTwo[] = {{-0.2f, 0.2f}, {0.2f, -0.2f}};
    switch (count) {
    case 3:
        return {kOfThree[index], 1.0f / 2};
    case 2:
        return {kOfTwo[index], 3.0f / 5};
    default:
        // A single image sits in the centre at two thirds of the group's size. The places are made
        // for one to three images.
        return {{}, 2.0f / 3};
    }
}

} // namespace

GUI3BoostersGroup& GUI3BoostersGroup::Build(Node& parent, Vec2 at, Vec2 size) {
    return Kit::Group(parent, "Boosters", at, size).Add<GUI3BoostersGroup>();
}

void GUI3BoostersGroup::Configure(const std::vector<Sprite>& boosterImages) {
    RemoveChilds();
    const Vec2 size = GetNode().SizeDelta();
    for (std::size_t index = 0; index < boosterImages.size(); ++index) {
        const Place place = PlaceOf(index, boosterImages.size());
        // Shares are multiplied per axis: in a group of 200 by 100, the first of three plates is
        // centred at (-40, 0) and measures 100 by 50.
        Kit::Plate(GetNode(), {}, place.at * size, place.size * size)
            .SetSprite(boosterImages[index])
            .SetPreserveAspect(true);
    }
}

void GUI3BoostersGroup::RemoveChilds() {
    GetNode().DestroyChildren();
}
