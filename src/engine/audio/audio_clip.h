// A sound or a piece of music in the assets folder: a handle that is free to copy. An empty one plays nothing.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

class AudioClip {
public:
    AudioClip() = default;
    // By resource path without the extension, such as "sounds/ball_join". A missing file logs an error and gives an
    // empty clip.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return !m_name.empty(); }
    const std::string& Name() const { return m_name; }
    std::string Path() const { return m_name + ".ogg"; }

private:
    std::string m_name;
};

} // namespace Engine
