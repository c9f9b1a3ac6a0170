// The log, on standard error. Safe to use from any thread.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Debug, Info, Error };

// Lines below this level are not printed. It starts at Info.
void SetLevel(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Keeps a copy of the lines logged while it lives.
class Capture {
public:
    explicit Capture(Level from = Level::Error);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

private:
    friend void Write(Level level, std::string_view line);
    Level m_from;
    std::vector<std::string> m_lines;
};

} // namespace Engine::Log
