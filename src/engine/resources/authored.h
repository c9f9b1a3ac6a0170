// Reading JSON files that are written by hand, where a slip must be reported rather than read as a default.
#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"
#include "engine/json/json.h"

#include <map>

namespace Engine::Authored {

// Throws std::invalid_argument for a member that is not among the known ones.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known);
// [x, y], or one number for both.
Vec2 Pair(const Json& json, Vec2 fallback = {});
// A list's items, a single value as a list of one, or nothing.
std::vector<Json> OneOrMany(const Json& json);

// The T that `T::Parse` makes of the file, read once a run. A missing or broken file logs an error and gives T().
template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    std::shared_ptr<const T>& loaded = RunState<std::map<std::string, std::shared_ptr<const T>>>()[path];
    if (!loaded) {
        try {
            loaded = std::make_shared<T>(T::Parse(Json::Load(path)));
        } catch (const std::exception& error) {
            Log::Error("Cannot load {}: {}", path, error.what());
            loaded = std::make_shared<T>();
        }
    }
    return loaded;
}

} // namespace Engine::Authored
