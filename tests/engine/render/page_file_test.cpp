#include "engine/render/page_file.h"

#include "engine/core/log.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;

namespace {

// Tall enough for a reader to go through it in several bands, with every alpha and colours that do not repeat.
constexpr int kWidth = 1000;
constexpr int kHeight = 200;

std::vector<Rgba> Picture() {
    std::vector<Rgba> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1664525 + 1013904223;
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
        // Runs of one colour, as art has, between noise.
        pixels[i] = i % 7 < 3 ? Rgba{byte(24), byte(16), byte(8), static_cast<std::uint8_t>(i % 256)}
                              : Rgba{200, 100, 50, static_cast<std::uint8_t>(i / kWidth)};
    }
    return pixels;
}

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The picture that a reader's rows make, as a graphics card would have it, on a canvas of 7s, read `rowsPerRead` at
// a time (a band, if 0); and how many reads it took.
std::pair<std::vector<Rgba>, int> Banded(const Texture& texture, int rowsPerRead = 0) {
    std::vector<Rgba> canvas(static_cast<std::size_t>(kWidth) * kHeight, Rgba{7, 7, 7, 7});
    PageReader reader(texture);
    const int rows = rowsPerRead > 0 ? rowsPerRead : reader.BandRows();
    std::vector<Rgba> band(static_cast<std::size_t>(rows) * kWidth);
    int reads = 0;
    while (!reader.IsAtEnd()) {
        const int y = reader.NextRow();
        const int count = std::min(rows, kHeight - y);
        reader.Read(count, band.data());
        std::copy_n(band.begin(), count * kWidth, canvas.begin() + y * kWidth);
        ++reads;
    }
    return {canvas, reads};
}

class PageFileTest : public testing::Test {
protected:
    PageFileTest() { WritePageFile(page, kWidth, kHeight, picture); }

    const TempFolder folder;
    const std::vector<Rgba> picture = Picture();
    const std::filesystem::path page = folder.Path() / "art.0.page";
};

// A page file reads premultiplied, rounded to the nearest, however many rows a read takes.
TEST_F(PageFileTest, ReadsPremultipliedInBandsOrAnyRowsAtATime) {
    std::vector<Rgba> expected = picture;
    for (Rgba& pixel : expected)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = Premultiplied(pixel[channel], pixel[3]);
    ASSERT_EQ(expected[kWidth], (Rgba{1, 0, 0, 1}));
    ASSERT_EQ(expected[128 * kWidth], (Rgba{100, 50, 25, 128}));

    const Log::Capture errors;
    const Texture texture(kWidth, kHeight, page);
    const auto [banded, bands] = Banded(texture);
    EXPECT_EQ(banded, expected);
    EXPECT_GT(bands, 1);
    for (const int rows : {1, 7, kHeight})
        EXPECT_EQ(Banded(texture, rows).first, expected) << rows;
    EXPECT_EQ(texture.ReadRegion({0, 0, kWidth, kHeight}), expected);
    EXPECT_TRUE(texture.Pixels().empty()) << "a page keeps nothing of its own";
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

// A region is read on its own, across the bands that a reader goes through and at the page's edges.
TEST_F(PageFileTest, ARegionIsItsOwnPixelsAlone) {
    const Texture texture(kWidth, kHeight, page);
    const std::vector<Rgba> whole = Banded(texture).first;
    for (const PixelRect region : {PixelRect{0, 0, 1, 1}, PixelRect{3, 50, 400, 120}, PixelRect{0, 70, kWidth, 60},
                                   PixelRect{kWidth - 9, kHeight - 7, 9, 7}, PixelRect{0, 0, kWidth, kHeight}}) {
        const std::vector<Rgba> pixels = texture.ReadRegion(region);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(region.width) * region.height);
        for (int y = 0; y < region.height; ++y)
            ASSERT_TRUE(std::equal(pixels.begin() + y * region.width, pixels.begin() + (y + 1) * region.width,
                                   whole.begin() + (region.y + y) * kWidth + region.x))
                << region.x << ", " << region.y << ": row " << y;
    }
}

// A page file that is short, damaged or not what its index says is named once in the log and reads as clear: a
// reader that finds the fault below rows it has handed on starts afresh from the top, so they come clear too.
TEST_F(PageFileTest, AFaultyPageIsNamedOnceAndClear) {
    const std::vector<char> good = Bytes(page);
    const auto with = [&](auto change) {
        std::vector<char> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* fault;
        std::vector<char> bytes;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"a header alone", {good.begin(), good.begin() + 20}, "ends early"},
        {"half a header", {good.begin(), good.begin() + 12}, "ends early"},
        {"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size()) / 2}, "ends early"},
        {"short of its checksum", {good.begin(), good.end() - 2}, "ends early"},
        {"a byte changed", with([](std::vector<char>& bytes) { bytes[bytes.size() / 2] ^= 0x10; }), "damaged"},
        {"something after it", with([](std::vector<char>& bytes) { bytes.push_back(0); }), "follows"},
        {"another version", with([](std::vector<char>& bytes) { bytes[8] = 7; }), "version 7"},
        {"another width", with([](std::vector<char>& bytes) { bytes[12] = 1; }), "index says 1000 x 200"},
    };
    const std::vector<Rgba> clear(static_cast<std::size_t>(kWidth) * kHeight);
    for (const Case& faulty : cases) {
        SCOPED_TRACE(faulty.fault);
        Put(page, faulty.bytes);
        const Texture texture(kWidth, kHeight, page);
        const auto expectNamedOnce = [&](const Log::Capture& errors) {
            ASSERT_EQ(errors.Lines().size(), 1u);
            EXPECT_TRUE(errors.Contains(page.string()));
            EXPECT_TRUE(errors.Contains(faulty.logged));
        };
        {
            const Log::Capture errors;
            EXPECT_EQ(Banded(texture).first, clear);
            expectNamedOnce(errors);
        }
        {
            const Log::Capture errors;
            EXPECT_EQ(texture.ReadRegion({0, 0, kWidth, kHeight}), clear);
            expectNamedOnce(errors);
        }
    }
}

} // namespace
