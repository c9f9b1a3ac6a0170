// What the operating system says about the machine and its user.
#pragma once

#include <filesystem>
#include <string>

namespace Platform::Device {

// In lower case: "linux", "android", "ios".
std::string OperatingSystemName();
// As "6.1.0".
std::string OperatingSystemVersion();
// As "en_US"; empty when the user has chosen none.
std::string Locale();
// The user's folder for this game's files.
std::filesystem::path SaveFolder();

} // namespace Platform::Device
