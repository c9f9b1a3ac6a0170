// A picture in memory, with straight alpha.
#pragma once

#include "baker/system.h"

#include <cstdint>

namespace Baker {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
};

class Image {
public:
    Image(int width, int height, Texel fill = {});
    static Image Load(const fs::path& png);
    void Save(const fs::path& png) const;
    // As the game reads an atlas page: premultiplied, in a page file.
    void SavePage(const fs::path& page) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Texel& At(int x, int y) { return m_texels[static_cast<size_t>(y * m_width + x)]; }
    const Texel& At(int x, int y) const { return m_texels[static_cast<size_t>(y * m_width + x)]; }

    // Gives transparent texels the colour of their visible neighbours, or filtering would blend in black.
    void Bleed();
    // Copies `source` with its top left at (x, y), and repeats its edges `extrusion` texels outwards.
    void Paste(const Image& source, int x, int y, int extrusion);

private:
    int m_width;
    int m_height;
    std::vector<Texel> m_texels;
};

} // namespace Baker
