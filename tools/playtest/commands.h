// The driver's vocabulary, a group to a file.
#pragma once

#include <string>
#include <vector>

namespace Playtest {

class Driver;

void AddPreferenceCommands(Driver& driver);
void AddPointerCommands(Driver& driver);
void AddOutsideWorldCommands(Driver& driver);
void AddWatchingCommands(Driver& driver);
void AddLevelCommands(Driver& driver);

// Top last.
std::vector<std::string> OpenPopups();

} // namespace Playtest
