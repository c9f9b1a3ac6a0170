#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <functional>
#include <map>

namespace Engine {

// All that is known of one sprite. Lengths are art pixels.
struct SpriteRecord {
    std::string name;
    const Texture* page = nullptr;
    PixelRect region;
    Vec2 size{};
    Vec2 pivot{};
    SpriteBorders borders;
};

// The baked sprites of one art folder. Reading its index touches no page. Atlases whose indexes name the same page
// file share one texture for it, so that what they draw together batches.
class Atlas {
public:
    // Atlases never change, so all runs in a process share them. One that does not exist is empty.
    static const Atlas& Named(std::string_view name);

    // From now on in this run, a sprite of "level.de" stands in for its namesake in "level".
    static void SetLanguage(std::string_view language);
    // The sprite of that atlas, lettered in the run's language if it is baked in it.
    static const SpriteRecord* Find(std::string_view atlas, std::string_view id);
    // Every page of every atlas whose index has been read so far.
    static void ForEachPage(const std::function<void(const Texture&)>& visit);

    explicit Atlas(std::string_view name);

    const SpriteRecord* Find(std::string_view id) const;

private:
    std::vector<const Texture*> m_pages;
    std::map<std::string, SpriteRecord, std::less<>> m_sprites;
};

} // namespace Engine
