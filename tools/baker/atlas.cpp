/*
 * Packs the sprites of one or more atlases onto common pages and writes a JSON index per atlas
 * that says where its sprites lie. BakeAtlases checks the ids, builds the text that stands for the
 * whole result and gives it to the cache, which calls WriteAtlases when it holds no such piece.
 * WriteAtlases then has FillPage and BlankPage produce page after page until no place is waiting.
 * The id of a place leads back to its sprite: it is the position in one list that runs through all
 * the atlases.
 */
#include "baker/atlas.h"

#include "baker/image.h"
#include "engine/render/page_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace Baker {
namespace {

// Texels by which a picture's edge is repeated on all four sides, so that filtering at the rim
// reads more of the same sprite and not its neighbour on the page.
constexpr int kExtrusion = 2;
// Goes up whenever an index says more of its sprites, so that no index baked before is fetched from the cache.
constexpr int kIndexVersion = 2;
constexpr int kWhiteSide = 4;
constexpr Texel kWhite{255, 255, 255, 255};
// The white patch takes a corner of each page, so the largest sprite has to fit beside it. One
// that did not would wait forever, and the loop in WriteAtlases would not end.
static_assert(kMaxSpriteSide + 2 * kExtrusion + kWhiteSide <= kPageSide, "the largest sprite must fit an empty page");
static_assert(kPageSide <= kLargestPageSide);

stbrp_rect Place(int id, int width, int height) {
    return {.id = id, .w = width, .h = height, .x = 0, .y = 0, .was_packed = 0};
}

// Takes as many of the waiting places as fit on one page, whose top left corner is kept for the white patch.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting, int side) {
    // With as many nodes as the page has columns, the packer need not round widths up to save
    // nodes.
    std::vector<stbrp_node> skyline(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, skyline.data(), side);
    stbrp_rect white = Place(0, kWhiteSide, kWhiteSide);
    // Packed alone and first, the patch lands at (0, 0) of the empty skyline, which is where
    // BlankPage paints it.
    stbrp_pack_rects(&packer, &white, 1);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
    return packed;
}

// The page is only as large as its places reach: if they end at 300 across and 180 down, it
// becomes 300 x 180, whatever side the packer was given.
Image BlankPage(const std::vector<stbrp_rect>& places) {
    int width = kWhiteSide;
    int height = kWhiteSide;
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image page(width, height);
    page.Paste(Image(kWhiteSide, kWhiteSide, kWhite), 0, 0, 0);
    return page;
}

void WriteAtlases(const std::string& pagesName, const std::vector<NamedSprites>& atlases, int side, const Cache& cache,
                  const fs::path& folder) {
    std::vector<std::pair<std::size_t, const Sprite*>> sprites;
    std::vector<stbrp_rect> waiting;
    for (std::size_t atlas = 0; atlas < atlases.size(); ++atlas)
        for (const Sprite& sprite : atlases[atlas].second) {
            waiting.push_back(Place(static_cast<int>(sprites.size()), sprite.texelWidth + 2 * kExtrusion,
                                    sprite.texelHeight + 2 * kExtrusion));
            sprites.emplace_back(atlas, &sprite);
        }

    std::vector<nlohmann::json> indexes(atlases.size(),
                                        {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}});
    for (int number = 0; !waiting.empty(); ++number) {
        const std::vector<stbrp_rect> places = FillPage(waiting, side);
        Image page = BlankPage(places);
        for (const stbrp_rect& place : places) {
            const auto [atlas, sprite] = sprites[static_cast<size_t>(place.id)];
            const int x = place.x + kExtrusion;
            const int y = place.y + kExtrusion;
            Image picture = Image::Load(Rasterise(sprite->svg, cache));
            // Done before Paste, so that the repeated edges carry the spread colours too.
            picture.Bleed();
            page.Paste(picture, x, y, kExtrusion);
            // The rect is in texels and leaves out the extrusion, while size and pivot are in the
            // sheet's own units. The pivot is the sheet's origin counted from the left and the
            // bottom edge: left -30, top -40 and height 100 give (30, 60). Subtracting from 0
            // keeps a left of 0 from being written as -0.0.
            indexes[atlas]["sprites"][sprite->id] = {{"page", number},
                                                     {"rect", {x, y, sprite->texelWidth, sprite->texelHeight}},
                                                     {"size", {sprite->width, sprite->height}},
                                                     {"pivot", {0 - sprite->left, sprite->top + sprite->height}},
                                                     {"border", sprite->border}};
        }
        const std::string file = fmt::format("{}.{}.page", pagesName, number);
        page.SavePage(folder / file);
        // Every index lists all the pages, even those without a sprite of its own, so that a page
        // number means the same in each.
        for (nlohmann::json& index : indexes)
            index["pages"].push_back({{"file", "art/" + file},
                                      {"size", {page.Width(), page.Height()}},
                                      {"white", {kWhiteSide / 2, kWhiteSide / 2}}});
    }
    for (std::size_t atlas = 0; atlas < atlases.size(); ++atlas)
        WriteFile(folder / (atlases[atlas].first + ".json"), indexes[atlas].dump());
}

} // namespace

fs::path BakeAtlases(const std::string& pagesName, const std::vector<NamedSprites>& atlases, int side,
                     const Cache& cache) {
    // How the pages are written is part of what they are made from.
    std::string recipe = fmt::format("{} {} {} {}", pagesName, side, Engine::PageFileRecipe(), kIndexVersion);
    for (const auto& [name, sprites] : atlases) {
        recipe += "\n" + name + "\n";
        std::map<std::string, fs::path> sheetById;
        for (const Sprite& sprite : sprites) {
            // The index is keyed by id, so an id must be unique within its atlas. Two atlases may
            // use the same one.
            if (const auto [first, isNew] = sheetById.emplace(sprite.id, sprite.sheet); !isNew)
                throw std::runtime_error(fmt::format("the sprite \"{}\" is in {} and again in {}", sprite.id,
                                                     first->second.filename().string(),
                                                     sprite.sheet.filename().string()));
            // The svg also holds the symbol's id, viewBox and data-border, so a change to what the
            // index says changes the recipe.
            recipe += sprite.svg;
        }
    }
    return cache.Fetch(recipe, [&](const fs::path& folder) { WriteAtlases(pagesName, atlases, side, cache, folder); });
}

} // namespace Baker
