#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Surface;

namespace Engine {

struct SdlDeleter;

// Red, green, blue and alpha, the colour premultiplied: filtering then leaves no dark fringe, and one blend rule
// serves both covering and adding light (alpha 0).
using Rgba = std::array<std::uint8_t, 4>;

// Whole pixels from the top left of a frame or a texture.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Texture;

// A back end that can hand a texture's pixels back, so that the texture need not hold them too.
class PixelKeeper {
public:
    // The whole texture as the keeper has it, row by row; false if it cannot be read.
    virtual bool ReadBack(const Texture& texture, std::span<Rgba> pixels) const = 0;
    // The texture is going.
    virtual void Forget(const Texture& texture) = 0;

protected:
    ~PixelKeeper() = default;
};

// Pixels that quads sample. Back ends know a texture by its address, so one that was drawn must outlive them.
// A picture from a file holds its pixels only while something needs them: once a graphics card has its own copy, or
// once nothing in the scene draws it, they are given up and read again from the file when they are needed. One that
// is written in memory may give them up to a back end that can hand them back.
class Texture {
public:
    // What was written after the pixels were given up, until their keeper takes it.
    struct Written {
        PixelRect region;
        std::vector<Rgba> pixels;
    };

    // Transparent, to be written to.
    Texture(int width, int height);
    // The picture in a file, which is read when its pixels are first needed.
    Texture(int width, int height, std::filesystem::path file);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsFromFile() const { return !m_file.empty(); }
    const std::filesystem::path& File() const { return m_file; }
    bool IsLoaded() const { return !m_pixels.empty(); }
    // Row by row from the top. A file that cannot be read logs an error and is transparent.
    std::span<const Rgba> Pixels() const;
    // Hands the pixels to `use` without keeping them: a picture from a file that is not loaded, or one whose pixels a
    // keeper holds, is read for this alone. `use` gets the top row and the distance from one row to the next, in
    // pixels.
    void UsePixels(const std::function<void(const Rgba* rows, int rowLength)>& use) const;
    // As UsePixels, but maybe a band of rows at a time, from the top: `use` also gets where they lie. A page file that
    // is not loaded is read for this alone and is never held whole.
    void UseRows(const std::function<void(const PixelRect& where, const Rgba* rows, int rowLength)>& use) const;
    // The pixels of a region that lies on it, row by row. A picture from a file that is not loaded is read a row at a
    // time for this alone, and only the region is kept.
    std::vector<Rgba> ReadRegion(const PixelRect& region) const;
    // Frees the pixels of a picture from a file; what was written to it in memory is kept.
    void Unload() const;
    // Counts the times that the pixels were read from the file.
    std::uint32_t Loads() const { return m_loads; }

    // Frees the pixels of a texture that is not from a file and leaves them to `keeper`, which must have every write
    // so far; it is asked for them when they are needed again. A texture has one keeper at a time.
    void GiveUpPixels(PixelKeeper& keeper) const;
    const PixelKeeper* Keeper() const { return m_keeper; }
    // The keeper lets go: the pixels come back into memory.
    void TakeBack() const;
    // The writes that the keeper does not have yet, oldest first; empty while the pixels are in memory.
    std::span<const Written> Pending() const { return m_pending; }

    void Write(const PixelRect& region, std::span<const Rgba> pixels);
    // Counts the writes.
    std::uint32_t Version() const { return m_version; }
    // The rows that cover every write after that version.
    PixelRect ChangedSince(std::uint32_t version) const;

    // A point in an opaque white patch, which lets flat fills join this texture's batches.
    const std::optional<Vec2>& WhiteUv() const { return m_whiteUv; }
    void SetWhiteUv(Vec2 uv) { m_whiteUv = uv; }

private:
    void Load() const;
    // The keeper's pixels with the pending writes on them.
    std::vector<Rgba> Kept() const;
    // A PNG, premultiplied; null, with an error logged, if the file cannot be read. Page files are read in place.
    std::unique_ptr<SDL_Surface, SdlDeleter> ReadFile() const;

    int m_width;
    int m_height;
    std::filesystem::path m_file;
    mutable std::vector<Rgba> m_pixels;
    mutable std::uint32_t m_loads = 0;
    mutable PixelKeeper* m_keeper = nullptr;
    mutable std::vector<Written> m_pending;
    std::vector<std::uint32_t> m_rowVersions;
    std::uint32_t m_version = 0;
    std::optional<Vec2> m_whiteUv;
};

} // namespace Engine
