// Lays the frames of an animation side by side in one picture.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {
class Drawable;
class World;
} // namespace Engine

namespace Preview {

constexpr int kFramesInRow = 8;

// Takes the next frame. Frames fill the rows from the left.
using Shoot = std::function<void(const Engine::Drawable& subject, const std::string& label)>;
// Plays an animation in an empty world and shoots its frames.
using Film = std::function<void(Engine::World& world, const Shoot& shoot)>;

// Runs the film twice: to find the view that holds every frame, and to draw them.
void WriteStoryboard(const Film& film, const std::filesystem::path& png);

} // namespace Preview
