// Object templates: builder functions registered by resource path.
#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Templates {

// Fills in a new node, which is named after the last step of the path.
using Builder = std::function<void(Node& root)>;

void Register(std::string path, Builder build);
bool Exists(const std::string& path);
std::vector<std::string> Paths();

// These throw for an unknown path. Without a parent the node stands at the top of the scene.
Node& Instantiate(const std::string& path, Ref<Node> parent = {});
// The node is at that world position before its Awake hooks run.
Node& Instantiate(const std::string& path, Vec2 position, Ref<Node> parent = {});

} // namespace Engine::Templates
