// The text of a message box of the system's, which breaks no line by itself and grows as wide as its longest line.
#pragma once

#include <string>
#include <string_view>

// Breaks each line that is longer than `columns` where a line may wrap, and a word that is longer still, such as a
// long path, where it reaches the edge. A wide East Asian character takes two columns. Past `maxLines`, lines from the
// middle give way to one line of three dots (the box's font may lack an ellipsis), so that the beginning and the end
// stay.
std::string WrapForMessageBox(std::string_view text, int columns, int maxLines);
