/*
 * Draws all sprites of one sheet into a single picture, laid out in rows with a label, a backing
 * rectangle and a cross at the pivot. WriteContactSheet reads the sheet with English words and has
 * the cache keep a folder in which Compose puts the sprites' pictures and an SVG that refers to
 * them. The final picture lies outside the cache and is rendered from that folder on each call.
 */
#include "baker/contact_sheet.h"

#include "baker/lettering.h"

#include <fmt/format.h>

#include <algorithm>

namespace Baker {
namespace {

constexpr double kWidth = 1500;
constexpr double kLargestSide = 640;
constexpr double kGap = 14;
constexpr double kLabelHeight = 20;
constexpr double kLetterWidth = 8.5;

constexpr std::string_view kPage = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">
<rect width="100%" height="100%" fill="#5d8296"/>{}</svg>)";

constexpr std::string_view kCell = R"svg(<g transform="translate({x} {y})">
<text y="-5" font-family="DejaVu Sans Mono" font-size="14" fill="#fff">{id}</text>
<rect width="{width}" height="{height}" fill="#7ba3b8"/>
<image href="{file}" width="{width}" height="{height}" preserveAspectRatio="none"/>
<path d="M{pivotX} {pivotY}m-4 0h8m-4-4v8" stroke="#f0f"/></g>)svg";

void Compose(const std::vector<Sprite>& sprites, const Cache& cache, const fs::path& folder) {
    using namespace fmt::literals;
    std::string cells;
    double x = kGap;
    double y = kGap + kLabelHeight;
    double bottom = y;
    for (const Sprite& sprite : sprites) {
        // Large sprites shrink and small ones keep their size: 1280 x 320 gets the scale 0.5 and
        // is shown as 640 x 160.
        const double scale = std::min(1.0, kLargestSide / std::max(sprite.width, sprite.height));
        // A long label can need more room than its sprite. An id of 20 letters takes 170, so a
        // sprite 100 wide still gets 170 plus the gap.
        const double room = std::max(sprite.width * scale, kLetterWidth * static_cast<double>(sprite.id.size())) + kGap;
        if (x + room > kWidth) {
            x = kGap;
            y = bottom + kLabelHeight;
        }
        // rsvg-convert reads only pictures that lie beside the document.
        const std::string file = sprite.id + ".png";
        fs::copy_file(Rasterise(sprite.svg, cache), folder / file);
        // The pivot is the origin of the sheet's coordinates, which lies at (-left, -top) from the
        // corner of the viewBox.
        cells += fmt::format(kCell, "x"_a = x, "y"_a = y, "id"_a = sprite.id, "width"_a = sprite.width * scale,
                             "height"_a = sprite.height * scale, "file"_a = file, "pivotX"_a = -sprite.left * scale,
                             "pivotY"_a = -sprite.top * scale);
        x += room;
        bottom = std::max(bottom, y + sprite.height * scale + kGap);
    }
    WriteFile(folder / "contact.svg", fmt::format(kPage, kWidth, bottom, cells));
}

} // namespace

std::vector<std::string> WriteContactSheet(const fs::path& sheet, const fs::path& png, const Cache& cache) {
    const auto write = [&] {
        // From "art/level/blocks.svg" two steps up lead to "art", where the shared definitions
        // lie. The path is made absolute first, so that a bare file name has parents too.
        const fs::path art = fs::absolute(sheet).lexically_normal().parent_path().parent_path();
        const std::vector<Sprite> sprites =
            ReadSheet(sheet, art / "defs.svg", LettererFor(art / "../strings/en.json", cache));
        // The leading words keep the key apart from Rasterise's: for a sheet of one sprite the
        // recipe would otherwise be just its svg, and the cache would return the folder of that
        // picture.
        std::string recipe = "contact sheet";
        for (const Sprite& sprite : sprites)
            recipe += sprite.svg;
        const fs::path folder = cache.Fetch(recipe, [&](const fs::path& draft) { Compose(sprites, cache, draft); });
        Run({"rsvg-convert", "--output", png, folder / "contact.svg"});
    };
    return RunJobs({{sheet, write}});
}

} // namespace Baker
