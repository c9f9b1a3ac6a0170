#pragma once

#include <string>
#include <string_view>

/// Typed access to the preferences store. A read gives its default when the key is absent or holds another kind of
/// value. Setters only write to memory: call `Save` after a group of writes. Main thread only.
namespace PlayerPrefUtils {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

/// A counter of the player's, such as the coins or a booster, as it reads whatever the save holds: below 0 it is 0, a
/// real is its whole value, and what lies beyond an int is the most an int holds. Absent or a text, it is 0. Read every
/// counter so, since a save that another program wrote or a slip of the code can hold any of these.
int GetCounter(std::string_view key);

/// Adds to a counter that starts at 0, never goes below it and stops at the most an int holds. Returns the new value.
int AddInt(std::string_view key, int amount);

/// True only for a stored 1.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool state);

float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

} // namespace PlayerPrefUtils
