// The driver's vocabulary, a group to a file.
#pragma once

namespace Playtest {

class Driver;

void AddPreferenceCommands(Driver& driver);
void AddPointerCommands(Driver& driver);
void AddOutsideWorldCommands(Driver& driver);
void AddWatchingCommands(Driver& driver);

} // namespace Playtest
