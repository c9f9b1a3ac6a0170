// Cuts an SVG sheet into sprites, each a complete document that holds only the definitions it uses.
#pragma once

#include "baker/cache.h"

#include <pugixml.hpp>

#include <array>
#include <functional>

namespace Baker {

constexpr int kMaxSpriteSide = 2040;

struct Sprite {
    std::string id;
    fs::path sheet;
    std::string svg;
    double left = 0, top = 0, width = 0, height = 0; // the viewBox; its origin is the pivot
    std::array<double, 4> border{};                  // left, top, right, bottom
    int texelWidth = 0, texelHeight = 0;
};

// Fills in a <text> that has a `data-term`; see lettering.h.
using Letterer = std::function<void(pugi::xml_node text)>;

// The sheet's sprites, which may use what `sharedDefinitions` holds. Throws on anything that would draw wrongly.
std::vector<Sprite> ReadSheet(const fs::path& sheet, const fs::path& sharedDefinitions, const Letterer& letter = {});

// Renders an SVG document to PNG, unless the cache has it, and returns that file.
fs::path Rasterise(const std::string& svg, const Cache& cache);

} // namespace Baker
