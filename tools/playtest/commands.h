// The driver's vocabulary, a group to a file.
#pragma once

#include <string>

namespace Playtest {

class Driver;

void AddPreferenceCommands(Driver& driver);
void AddPointerCommands(Driver& driver);
void AddOutsideWorldCommands(Driver& driver);
void AddWatchingCommands(Driver& driver);
void AddLevelCommands(Driver& driver);
void AddMapCommands(Driver& driver);

// Empty when none is open. Cheap enough to ask every frame.
std::string TopPopup();
bool PopupTakesInput(const std::string& name);

} // namespace Playtest
