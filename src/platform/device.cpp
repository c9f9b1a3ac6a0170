/*
 * Asks SDL and uname about the system, the user's language and the place for saved files, and
 * returns the answers as C++ values that own their memory.
 */
#include "platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Platform::Device {

namespace {

// What SDL allocates has to be released with SDL_free, not delete.
template <class T>
using SdlMemory = std::unique_ptr<T, void (*)(void*)>;

constexpr const char* kSaveFolderName = "flumo-rescue";

} // namespace

std::string OperatingSystemName() {
    std::string name = SDL_GetPlatform();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string OperatingSystemVersion() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // Cuts at the first character that is neither a digit nor a dot: "6.1.0-13-generic" becomes
    // "6.1.0".
    return release.substr(0, release.find_first_not_of("0123456789."));
}

std::string Locale() {
    // The list is ordered by preference, so only its first entry is read.
    const SdlMemory<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language)
        return {};
    const std::string language = preferred->language;
    return preferred->country ? language + "_" + preferred->country : language;
}

std::filesystem::path SaveFolder() {
    const SdlMemory<char> path(SDL_GetPrefPath("", kSaveFolderName), SDL_free);
    if (path)
        return path.get();
    // SDL gives no path when it cannot make the folder. Naming the usual one lets the preferences say what is wrong.
    const char* home = SDL_getenv("HOME");
    // Without HOME the path is relative to the working directory.
    return std::filesystem::path(home ? home : ".") / ".local/share" / kSaveFolderName;
}

} // namespace Platform::Device
