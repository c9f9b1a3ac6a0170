// The five trials of endurance; docs/testing.md describes them. Each throws what it finds.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Soak {

// With a folder for pictures, it also tells every popup on the way and takes a screenshot of each the first time.
void RunJourney(std::uint64_t seed, int lastLevel, const std::filesystem::path& pictures);

// The seed chooses the profile, the device and all that happens.
void RunRoughPlay(std::uint64_t seed, double minutes);

// The seed chooses the errand and the moments.
void RunKills(std::uint64_t seed, int kills);
// The same, killed between two frames, with the save's journal lost or cut short after each kill.
void RunLostJournals(std::uint64_t seed, int kills);
// The same, with the save swapped with its good copy, or an older one put back, after each kill.
void RunReverts(std::uint64_t seed, int kills);

} // namespace Soak
