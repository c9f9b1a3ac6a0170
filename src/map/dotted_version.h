// Compares version texts such as "1.10.2".
#pragma once

#include <compare>
#include <string_view>

// Number by number, so 1.10 comes after 1.9. A piece counts as the number it begins with, and a missing one as 0.
std::strong_ordering CompareVersions(std::string_view a, std::string_view b);
