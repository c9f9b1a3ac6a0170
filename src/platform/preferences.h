// The player's saved state: keys with an integer, a real or a text each. Reads and writes work in memory; Save makes
// them durable, all or none. Main thread only.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class SaveFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

class SaveInUseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the player should be told about their save.
enum class SaveWarning { RestoredFromCopy, StartedAfresh, CannotSave, PathTooLong };

class Preferences {
public:
    // Throws SaveInUseError while another game runs on the folder. A folder that cannot be written is only a warning:
    // the game goes on in memory. Without a folder nothing is stored. `otherFiles` are kept in the folder by other
    // services; where one is not a regular file, they cannot write it, and the folder counts as one that cannot be
    // written.
    explicit Preferences(std::filesystem::path folder = {}, const std::vector<std::string>& otherFiles = {});
    // Saves.
    ~Preferences();

    // The default comes back for a key that is absent or holds another kind.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::optional<PreferenceValue> Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return m_values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, PreferenceValue value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Free when nothing has changed. After a failure the changes are kept for the next call.
    bool Save();
    // Why the values cannot be stored at present; empty while they can.
    const std::string& Error() const { return m_error; }
    // The oldest warning not taken yet. Each comes at most once in a run.
    std::optional<SaveWarning> TakeWarning();
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    void Report(const std::exception& error, SaveWarning warning = SaveWarning::CannotSave);

    std::filesystem::path m_folder;
    std::unique_ptr<SaveFile> m_file;
    PreferenceValues m_values;
    std::set<std::string> m_changedKeys;
    std::string m_error;
    std::deque<SaveWarning> m_warnings;
    bool m_hasFailed = false;
};

Preferences& GetPreferences();

} // namespace Platform
