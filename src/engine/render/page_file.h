// The file of an atlas page as the baker writes it: a short header (what it is, the version of the format, width and
// height) and the pixels, premultiplied as a texture holds them, in one zstd frame. Reading one needs no decoding
// beyond that frame, and reading a few of its rows streams it a band at a time.
#pragma once

#include "engine/render/texture.h"

#include <filesystem>
#include <memory>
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

// Reads a page's file from its top row down, a band of rows at a time, and may stop between reads and go on later, as
// a page that goes to the card over several frames does. A file that cannot be opened, is no page file, has another
// size, is short or damaged is named once in the log, and the page is then read afresh from the top as clear rows, so
// that whoever takes the rows ends with a clear page rather than a part of one.
class PageReader {
public:
    explicit PageReader(const Texture& page);
    PageReader(PageReader&&) noexcept;
    PageReader& operator=(PageReader&&) noexcept;
    ~PageReader();

    const Texture& Page() const { return *m_page; }
    // The row that the next read begins with.
    int NextRow() const { return m_nextRow; }
    bool IsAtEnd() const { return m_nextRow == m_page->Height(); }
    // As many rows as a reader holds of pixels that it does not keep.
    int BandRows() const;
    // Decodes the next `rows` rows into `out`, one after the other; a read that ends on the last row checks the
    // file's end too. False where that fails: `out` is then clear, and the next read starts again from the top.
    bool Read(int rows, Rgba* out);

private:
    class Frame;

    const Texture* m_page;
    std::unique_ptr<Frame> m_frame;
    int m_nextRow = 0;
    bool m_hasFailed = false;
};

} // namespace Engine
