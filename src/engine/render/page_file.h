// The file of an atlas page as the baker writes it: a short header (what it is, the version of the format, width and
// height) and the pixels, premultiplied as a texture holds them, in one zstd frame. Reading one needs no decoding
// beyond that frame, and reading a few of its rows streams it a band at a time.
#pragma once

#include "engine/render/texture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

inline std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Writes the pixels of a picture, straight alpha, row by row from the top. Throws std::runtime_error if it cannot.
void WritePageFile(const std::filesystem::path& file, int width, int height, std::vector<Rgba> pixels);

// How pages are written: the version of the format and the settings of its compression, which a cache of baked pages
// must follow.
std::string PageFileRecipe();

// Whether the file begins as a page file does; one that cannot be opened does not.
bool IsPageFile(const std::filesystem::path& file);

// Reads the pixels of `region` from a page file of that size into `out`, whose rows lie `rowLength` pixels apart.
// Gives why not where the file cannot be opened, is not a page file, has another size, is short or damaged; `out`
// may then be partly written. A read that stops above the last row decodes no further, so it sees only damage in the
// rows down to its own.
std::optional<std::string> ReadPageFile(const std::filesystem::path& file, int width, int height,
                                        const PixelRect& region, Rgba* out, int rowLength);
// Hands all rows of a page file to `take` from the top, a band at a time: its first row, its number of rows and its
// pixels, which last until the next band. Gives why not, as above, after the bands that could be read.
std::optional<std::string> ReadPageFileBands(const std::filesystem::path& file, int width, int height,
                                             const std::function<void(int y, int rows, const Rgba* pixels)>& take);

} // namespace Engine
