#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the separated lists and numbers of stored and remote texts, the same in every locale.
namespace TextParsing {

/// The pieces between the separators, empty ones included; an empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text, std::string_view characters = " ");

/// None unless the whole text is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A counter of the player's that a stored record holds, which the game writes as a whole number: one below 0 is 0,
/// and one beyond an int the most that an int holds. None unless the whole text is a decimal integer.
std::optional<int> ParseCounter(std::string_view text);

/// The integers of a comma list; other pieces are skipped.
std::vector<int> ParseIntList(std::string_view text);

} // namespace TextParsing
