/*
 * Checks a link's form first and only then records it or hands it to SDL, so a refused link never
 * shows up among the recorded ones.
 */
#include "platform/links.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace Platform {

namespace {

bool IsWebLink(const std::string& url) {
    const bool isPlainText = std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.size() > scheme.size() && SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0)
            return isPlainText && url[scheme.size()] != '/';
    }
    return false;
}

} // namespace

bool Links::Open(const std::string& url) {
    if (!IsWebLink(url)) {
        Engine::Log::Error("Refused to open \"{}\": not an http or https link", url);
        return false;
    }
    if (!m_useBrowser) {
        m_recorded.push_back(url);
        return true;
    }
    // SDL hands the link to the system's opener as a single argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Error("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Platform
