/*
 * Sends lines to standard error through spdlog and copies them to the living Captures. One shared
 * Output holds the logger, the list of captures and the mutex that guards the list and the
 * captured lines. A Capture joins the list when constructed and leaves it when destroyed, so Write
 * finds no dead pointers there.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace Engine::Log {

namespace {

struct Output {
    Output() { logger.set_pattern("%T.%e %L %v"); }

    std::mutex mutex;
    // The "_st" sink does no locking of its own and relies on the mutex in Write.
    spdlog::logger logger{"flumo", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::vector<Capture*> captures;
};

Output& GetOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    return level == Level::Debug  ? spdlog::level::debug
           : level == Level::Info ? spdlog::level::info
                                  : spdlog::level::err;
}

} // namespace

void SetLevel(Level level) {
    GetOutput().logger.set_level(ToSpdlog(level));
}

void Write(Level level, std::string_view line) {
    Output& output = GetOutput();
    const std::lock_guard lock(output.mutex);
    output.logger.log(ToSpdlog(level), line);
    // Captures go by their own level, not the printed one: a Capture from Debug receives Debug
    // lines even while SetLevel keeps them off the output.
    for (Capture* capture : output.captures)
        if (level >= capture->m_from)
            capture->m_lines.emplace_back(line);
}

Capture::Capture(Level from) : m_from(from) {
    const std::lock_guard lock(GetOutput().mutex);
    GetOutput().captures.push_back(this);
}

Capture::~Capture() {
    const std::lock_guard lock(GetOutput().mutex);
    std::erase(GetOutput().captures, this);
}

std::vector<std::string> Capture::Lines() const {
    const std::lock_guard lock(GetOutput().mutex);
    return m_lines;
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace Engine::Log
