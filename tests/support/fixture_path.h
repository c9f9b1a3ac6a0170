// Finds the files in tests/fixtures, wherever the tests are run from.
#pragma once

#include <filesystem>

std::filesystem::path FixturePath(const std::filesystem::path& name);
