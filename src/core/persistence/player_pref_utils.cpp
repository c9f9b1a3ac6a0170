/*
 * Passes typed reads and writes on to the platform's preferences, builds counters and switches on
 * top of the plain values, and routes Save through SaveBatch.
 */
#include "core/persistence/player_pref_utils.h"

#include "core/persistence/save_batch.h"
#include "core/saturating.h"
#include "platform/preferences.h"

#include <algorithm>
#include <optional>
#include <variant>

using Platform::GetPreferences;

namespace PlayerPrefUtils {

int GetInt(std::string_view key, int defaultValue) {
    return GetPreferences().GetInt(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    GetPreferences().SetInt(key, value);
}

int GetCounter(std::string_view key) {
    // Find keeps the kind of the stored value, where GetInt would give its default for a real. The
    // optional stays in a local because the pointers taken below lead into it.
    const std::optional<Platform::PreferenceValue> value = GetPreferences().Find(key);
    if (const int* whole = value ? std::get_if<int>(&*value) : nullptr)
        return std::max(*whole, 0);
    if (const float* real = value ? std::get_if<float>(&*value) : nullptr)
        return Saturating::CounterOf(*real);
    return 0;
}

int AddInt(std::string_view key, int amount) {
    // GetCounter lifts a stored negative to 0 before the addition, so -4 plus 5 gives 5. With 3
    // stored, adding -5 gives 0.
    const int sum = Saturating::AddToCounter(GetCounter(key), amount);
    SetInt(key, sum);
    return sum;
}

bool GetBool(std::string_view key, bool defaultValue) {
    // A stored 2 is false even when the default is true, since the default only stands in for an
    // absent value or one of another kind.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetBool(std::string_view key, bool state) {
    SetInt(key, state ? 1 : 0);
}

float GetFloat(std::string_view key, float defaultValue) {
    return GetPreferences().GetFloat(key, defaultValue);
}
void SetFloat(std::string_view key, float value) {
    GetPreferences().SetFloat(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return GetPreferences().GetString(key, defaultValue);
}
void SetString(std::string_view key, std::string_view value) {
    GetPreferences().SetString(key, value);
}

bool HasKey(std::string_view key) {
    return GetPreferences().HasKey(key);
}
void DeleteKey(std::string_view key) {
    GetPreferences().DeleteKey(key);
}
void DeleteAll() {
    GetPreferences().DeleteAll();
}
void Save() {
    SaveBatch::Save();
}

} // namespace PlayerPrefUtils
