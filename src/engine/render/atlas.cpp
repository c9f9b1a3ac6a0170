/*
 * Reads the sprite indexes of atlases and shares one texture among all that name the same page
 * file. Named builds an atlas at its first request, and the constructor registers the pages before
 * it checks the sprites against them. Records and pages live in maps that keep their elements in
 * place and from which nothing is erased, so the pointers handed out stay valid.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"

#include <algorithm>

namespace Engine {
namespace {

struct LetteringLanguage {
    std::string code;
};

Vec2 ReadVec2(const Json& json) {
    return {json[0].AsFloat(), json[1].AsFloat()};
}

bool LiesOn(const PixelRect& region, const Texture& page) {
    // Compares with the room that is left instead of adding, which could overflow: on a page 100
    // wide, an x of 90 leaves a width of at most 10.
    return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
           region.width <= page.Width() - region.x && region.height <= page.Height() - region.y;
}

// Pages are kept by their file, for as long as the process runs, as atlases are; their pixels come and go.
std::map<std::filesystem::path, Texture>& AllPages() {
    static std::map<std::filesystem::path, Texture> pages;
    return pages;
}

Texture& PageIn(const std::filesystem::path& file, Vec2 size, const std::string& indexPath) {
    std::map<std::filesystem::path, Texture>& pages = AllPages();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Makes a texture only for a new file. A known one keeps the size from its first index, so
    // 1024 by 1024 there and 512 by 512 here throws.
    Texture& page = pages.try_emplace(file, width, height, file).first->second;
    if (page.Width() != width || page.Height() != height)
        throw JsonError(fmt::format("{}: {} has another size in another index", indexPath, file.string()));
    return page;
}

} // namespace

const Atlas& Atlas::Named(std::string_view name) {
    static std::map<std::string, std::map<std::string, Atlas, std::less<>>> atlasesByRoot;
    // The root is part of the key, since the same name under another root is another atlas.
    auto& atlases = atlasesByRoot[Resources::Root().native()];
    const auto found = atlases.find(name);
    // If the constructor throws, nothing is stored, and the next request reads the index again.
    return (found != atlases.end() ? found : atlases.try_emplace(std::string(name), name).first)->second;
}

void Atlas::ForEachPage(const std::function<void(const Texture&)>& visit) {
    for (const auto& [file, page] : AllPages())
        visit(page);
}

void Atlas::SetLanguage(std::string_view language) {
    RunState<LetteringLanguage>().code = language;
}

const SpriteRecord* Atlas::Find(std::string_view atlas, std::string_view id) {
    // In the language "de", a sprite of "ui" is looked up in "ui.de" first. A language without
    // such an atlas simply finds nothing there, as a missing index makes an empty atlas.
    if (const std::string& language = RunState<LetteringLanguage>().code; !language.empty())
        if (const SpriteRecord* lettered = Named(fmt::format("{}.{}", atlas, language)).Find(id))
            return lettered;
    return Named(atlas).Find(id);
}

Atlas::Atlas(std::string_view name) {
    const std::string indexPath = fmt::format("art/{}.json", name);
    if (!Resources::Exists(indexPath))
        return;

    const Json index = Json::Load(indexPath);
    for (const Json& page : index["pages"].Items()) {
        const Vec2 size = ReadVec2(page["size"]);
        const auto file = Resources::Resolve(page["file"].AsString());
        // Checked before the size is used as a divisor for the white point below.
        if (!file || size.x < 1 || size.y < 1)
            throw JsonError(fmt::format("{}: a page has no file or no size", indexPath));
        Texture& texture = PageIn(*file, size, indexPath);
        if (page.Has("white"))
            texture.SetWhiteUv(ReadVec2(page["white"]) / size);
        // Keeps the order of the index, because sprites name their page by its position.
        m_pages.push_back(&texture);
    }

    for (const auto& [id, sprite] : index["sprites"].Members()) {
        // A negative number turns into a huge unsigned one, so the single comparison below catches
        // it too, before the page is looked up.
        const std::size_t page = sprite["page"].AsInt();
        const Json rect = sprite["rect"];
        const PixelRect region{rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt()};
        const Vec2 size = ReadVec2(sprite["size"]);
        if (page >= m_pages.size() || !LiesOn(region, *m_pages[page]) || size.x <= 0 || size.y <= 0)
            throw JsonError(fmt::format("{}: \"{}\" has no size or lies on no page", indexPath, id));

        const Json border = sprite["border"];
        m_sprites[id] = {fmt::format("{}/{}", name, id),
                         m_pages[page],
                         region,
                         size,
                         ReadVec2(sprite["pivot"]),
                         {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()}};
    }
}

const SpriteRecord* Atlas::Find(std::string_view id) const {
    const auto found = m_sprites.find(id);
    return found == m_sprites.end() ? nullptr : &found->second;
}

} // namespace Engine
