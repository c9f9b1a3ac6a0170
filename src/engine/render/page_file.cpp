/*
 * Stores a texture page as a short header and one zstd frame of premultiplied pixels, and reads it
 * back a few rows at a time. WritePageFile makes the whole file in memory before writing it.
 * PageReader::Read opens the file at its first call and pulls pixels through Frame, whose Step
 * feeds the decoder from a small input buffer; with the last row, Finish checks that frame and
 * file end together. Failures travel up as text, and Read logs them and turns the page
 * transparent.
 */
#include "engine/render/page_file.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

// The line ending catches a copy that has been taken for text.
constexpr std::array<char, 8> kMagic{'F', 'R', 'p', 'a', 'g', 'e', '\r', '\n'};
// Open refuses any other number, so a change in the layout needs a new one.
constexpr std::uint32_t kVersion = 1;
// 20 bytes: the 8 above, then version, width and height, each a word of 4.
constexpr std::size_t kHeaderBytes = kMagic.size() + 3 * sizeof(std::uint32_t);
// Measured on the game's pages, all of them: level 12 decodes as fast as any (93 ms) into 15.0 MB; level 19 makes
// 13.4 MB, but decodes a fifth slower and takes 13 times as long to bake (37 s). A window of 1 MB keeps the memory of a
// reader small, and costs 4% in size against the 4 MB that level 12 would take.
constexpr int kLevel = 12;
// As a power of two: 2^20 bytes is 1 MB. The writer and the reader share it, as the reader refuses
// a frame that needs a larger window.
constexpr int kWindowLog = 20;
// What a reader holds of the pixels that it does not keep.
constexpr std::size_t kBandBytes = 256 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct StreamFreer {
    void operator()(ZSTD_DStream* stream) const { ZSTD_freeDStream(stream); }
};

// Lowest byte first, whatever the machine's own order: 1024 becomes 0, 4, 0, 0.
void PutWord(std::uint32_t word, char* out) {
    for (int byte = 0; byte < 4; ++byte)
        out[byte] = static_cast<char>((word >> (8 * byte)) & 0xFF);
}

std::uint32_t GetWord(const unsigned char* in) {
    // The last byte is widened to unsigned first, since 128 or more shifted by 24 would not fit an
    // int.
    return in[0] | (in[1] << 8) | (in[2] << 16) | (static_cast<std::uint32_t>(in[3]) << 24);
}

// Leaves the file at the version word, where Open reads on.
bool HasMagic(std::FILE* file) {
    std::array<char, kMagic.size()> start{};
    return std::fread(start.data(), 1, start.size(), file) == start.size() && start == kMagic;
}

int BandRows(int width, int height) {
    // At four bytes a pixel, a page 2048 wide has rows of 8 KB and so bands of 32. There is at
    // least one row, however wide the page, and never more than the page has.
    return static_cast<int>(std::clamp<std::size_t>(kBandBytes / (static_cast<std::size_t>(width) * sizeof(Rgba)), 1,
                                                    static_cast<std::size_t>(height)));
}

} // namespace

std::string PageFileRecipe() {
    // Takes in each setting that shapes the bytes, so the text changes when one of them does; now
    // it is "page files 1 12 20".
    return "page files " + std::to_string(kVersion) + " " + std::to_string(kLevel) + " " + std::to_string(kWindowLog);
}

void WritePageFile(const std::filesystem::path& file, int width, int height, std::vector<Rgba> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width) * height)
        throw std::invalid_argument(
            fmt::format("{}: {} pixels are no picture of {} x {}", file.string(), pixels.size(), width, height));
    // The colours are multiplied in place in the function's own copy of the pixels; alpha, channel
    // 3, stays as it is.
    for (Rgba& pixel : pixels)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = Premultiplied(pixel[channel], pixel[3]);

    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // Room for the worst case, so compression cannot run out of space even on pixels that do not
    // shrink.
    std::vector<char> bytes(kHeaderBytes + ZSTD_compressBound(pixels.size() * sizeof(Rgba)));
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    PutWord(kVersion, &bytes[kMagic.size()]);
    PutWord(static_cast<std::uint32_t>(width), &bytes[kMagic.size() + 4]);
    PutWord(static_cast<std::uint32_t>(height), &bytes[kMagic.size() + 8]);
    std::size_t size = 0;
    if (context) {
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel);
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kWindowLog);
        // Puts a checksum at the end of the frame, which the decoder verifies when Finish drives
        // it there.
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
        size = ZSTD_compress2(context.get(), &bytes[kHeaderBytes], bytes.size() - kHeaderBytes, pixels.data(),
                              pixels.size() * sizeof(Rgba));
    }
    if (!context || ZSTD_isError(size))
        throw std::runtime_error(
            fmt::format("cannot compress {}: {}", file.string(), context ? ZSTD_getErrorName(size) : "no memory"));
    const File output(std::fopen(file.c_str(), "wb"));
    // The flush brings out errors of buffered writing, which would otherwise surface only at
    // closing, where FileCloser ignores the result.
    if (!output || std::fwrite(bytes.data(), 1, kHeaderBytes + size, output.get()) != kHeaderBytes + size ||
        std::fflush(output.get()) != 0)
        throw std::runtime_error("cannot write " + file.string());
}

// The frame of a page file after its header, decoded in the order of its bytes.
class PageReader::Frame {
public:
    // Opens a page file of that size and reads its header; why not, if it cannot.
    std::optional<std::string> Open(const std::filesystem::path& file, int width, int height) {
        m_file.reset(std::fopen(file.c_str(), "rb"));
        if (!m_file)
            return fmt::format("it cannot be opened ({})", std::strerror(errno));
        if (!HasMagic(m_file.get()))
            return "it is no page file";
        std::array<unsigned char, kHeaderBytes - kMagic.size()> header{};
        if (std::fread(header.data(), 1, header.size(), m_file.get()) != header.size())
            return "it ends early";
        if (const std::uint32_t version = GetWord(&header[0]); version != kVersion)
            return fmt::format("it is of version {}, which this game cannot read", version);
        const std::uint32_t fileWidth = GetWord(&header[4]);
        const std::uint32_t fileHeight = GetWord(&header[8]);
        // The rows that Read asks for are counted from the page's size, so a file of another size
        // would come out skewed or end at the wrong place.
        if (fileWidth != static_cast<std::uint32_t>(width) || fileHeight != static_cast<std::uint32_t>(height))
            return fmt::format("it is {} x {}, and its index says {} x {}", fileWidth, fileHeight, width, height);
        // The decoder is created along with this object and may be null; this test comes before
        // its first use.
        if (!m_stream)
            return "no memory to decode it";
        // Makes the decoder reject a frame with a larger window instead of allocating memory for
        // it.
        ZSTD_DCtx_setParameter(m_stream.get(), ZSTD_d_windowLogMax, kWindowLog);
        return {};
    }

    // The next `size` bytes of pixels.
    std::optional<std::string> Read(void* out, std::size_t size) {
        ZSTD_outBuffer output{out, size, 0};
        // One step may yield less than asked for, or nothing while the decoder only takes in
        // input.
        while (output.pos < output.size)
            if (std::optional<std::string> failure = Step(output))
                return failure;
        return {};
    }

    // After the last pixel: the frame must end there, with its checksum right, and the file with it.
    std::optional<std::string> Finish() {
        while (!m_hasEnded) {
            // The decoder gets room for one byte more, so that a surplus pixel shows itself
            // instead of waiting unseen inside the decoder.
            std::uint8_t extra = 0;
            ZSTD_outBuffer output{&extra, 1, 0};
            if (std::optional<std::string> failure = Step(output))
                return failure;
            if (output.pos > 0)
                return "it has more pixels than its size";
        }
        // Refill runs only once the buffer is used up; either leftover bytes or more in the file
        // mean trailing data.
        if (m_in.pos < m_in.size || Refill())
            return "something follows its pixels";
        return {};
    }

private:
    std::optional<std::string> Step(ZSTD_outBuffer& output) {
        if (m_hasEnded)
            return "it has fewer pixels than its size";
        if (m_in.pos == m_in.size)
            Refill();
        const std::size_t made = output.pos;
        const std::size_t taken = m_in.pos;
        const std::size_t result = ZSTD_decompressStream(m_stream.get(), &output, &m_in);
        if (ZSTD_isError(result))
            return fmt::format("it is damaged ({})", ZSTD_getErrorName(result));
        // Zero means that the frame is wholly decoded and handed out; any other value is only a
        // hint of what comes next.
        m_hasEnded = result == 0;
        // An empty file alone is no failure, since the decoder may still hold output. Only a call
        // that neither takes nor makes anything, with no input left, shows that the frame is cut
        // short.
        if (!m_hasEnded && output.pos == made && m_in.pos == taken && m_in.pos == m_in.size)
            return "it ends early";
        return {};
    }

    // False at the end of the file.
    bool Refill() {
        // Replaces the buffer's contents, so it must be called only when all of them have been
        // taken. A read error looks like the end of the file.
        m_in = {m_input.data(), std::fread(m_input.data(), 1, m_input.size(), m_file.get()), 0};
        return m_in.size > 0;
    }

    File m_file;
    std::unique_ptr<ZSTD_DStream, StreamFreer> m_stream{ZSTD_createDStream()};
    std::vector<unsigned char> m_input = std::vector<unsigned char>(ZSTD_DStreamInSize());
    // Points into `m_input`, which must therefore be declared before it.
    ZSTD_inBuffer m_in{m_input.data(), 0, 0};
    bool m_hasEnded = false;
};

// Keeps only a pointer, so the page must outlive the reader.
PageReader::PageReader(const Texture& page) : m_page(&page) {}
PageReader::PageReader(PageReader&&) noexcept = default;
PageReader& PageReader::operator=(PageReader&&) noexcept = default;
// Defined after Frame, because destroying `m_frame` needs the complete type.
PageReader::~PageReader() = default;

int PageReader::BandRows() const {
    // Qualified, as the member's name hides the free function.
    return Engine::BandRows(m_page->Width(), m_page->Height());
}

// Rows come in order from the first, and `out` must hold `rows` times the page's width. A return
// of false means that the count has gone back to row 0: the caller starts the page again, and from
// then on every call gives transparent rows and returns true.
bool PageReader::Read(int rows, Rgba* out) {
    const int width = m_page->Width();
    const std::size_t count = static_cast<std::size_t>(rows) * width;
    std::optional<std::string> failure;
    if (!m_hasFailed && !m_frame) {
        m_frame = std::make_unique<Frame>();
        failure = m_frame->Open(m_page->File(), width, m_page->Height());
    }
    if (!m_hasFailed && !failure)
        failure = m_frame->Read(out, count * sizeof(Rgba));
    // The end is checked only when the counts add up to exactly the page's height.
    if (!m_hasFailed && !failure && m_nextRow + rows == m_page->Height())
        failure = m_frame->Finish();
    // Also overwrites rows that were partly decoded before the failure.
    if (m_hasFailed || failure)
        std::fill_n(out, count, Rgba{});
    m_nextRow += rows;
    if (!failure)
        return true;
    Log::Error("Cannot read the picture {}: {}", m_page->File().string(), *failure);
    m_hasFailed = true;
    // Closes the file and frees the decoder at once; `m_hasFailed` keeps them from being opened
    // again.
    m_frame.reset();
    m_nextRow = 0;
    return false;
}

} // namespace Engine
