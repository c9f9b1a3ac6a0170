/*
 * Keeps the run's builders by path and turns them into nodes. Both forms of Instantiate hold a
 * BuildScope around Build, which adds a named child and lets the builder fill it in.
 */
#include "engine/scene/templates.h"

#include "engine/core/run_state.h"

#include <map>
#include <stdexcept>

namespace Engine::Templates {

namespace {

using Registry = std::map<std::string, Builder>;

Node& Build(const std::string& path, Ref<Node> parent) {
    const auto found = RunState<Registry>().find(path);
    if (found == RunState<Registry>().end())
        throw std::out_of_range("there is no template \"" + path + '"');
    // "ui/Button" names the node "Button". Without a slash, rfind gives npos, and npos + 1 wraps
    // to 0, so the whole path is the name.
    Node& node = (parent ? *parent : Node::Root()).AddChild(path.substr(path.rfind('/') + 1));
    found->second(node);
    return node;
}

} // namespace

void Register(std::string path, Builder build) {
    RunState<Registry>()[std::move(path)] = std::move(build);
}

bool Exists(const std::string& path) {
    return RunState<Registry>().contains(path);
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : RunState<Registry>())
        paths.push_back(path);
    return paths;
}

Node& Instantiate(const std::string& path, Ref<Node> parent) {
    const BuildScope scope;
    return Build(path, parent);
}

Node& Instantiate(const std::string& path, Vec2 position, Ref<Node> parent) {
    const BuildScope scope;
    // The position is set while the scope is still open, after the builder and therefore over any
    // position it chose.
    return Build(path, parent).SetPosition(position);
}

} // namespace Engine::Templates
