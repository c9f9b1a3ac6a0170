/*
 * Keeps the values in a map, with the set of keys changed since the last successful write beside
 * it. The constructor fills the map from the save file; setters and deletions alter both, and Save
 * passes both to the file, then empties the set. When the file cannot be used, m_file stays null
 * and the rest works on the map alone.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/save/save_file.h"

#include <fmt/format.h>

#include <utility>

namespace Platform {

namespace {

template <class Kind>
const Kind* FindKind(const PreferenceValues& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<Kind>(&entry->second);
}

} // namespace

Preferences::Preferences(std::filesystem::path folder, const std::vector<std::string>& otherFiles)
    : m_folder(std::move(folder)) {
    if (m_folder.empty())
        return;
    try {
        auto file = std::make_unique<SaveFile>(m_folder, otherFiles);
        m_values = file->Load();
        if (file->WasDamaged())
            m_warnings.push_back(m_values.empty() ? SaveWarning::StartedAfresh : SaveWarning::RestoredFromCopy);
        // Handed over only once Load has succeeded: after an exception m_file is null and Save
        // writes nothing.
        m_file = std::move(file);
    } catch (const SaveInUseError&) {
        // This handler has to stand before the one for std::runtime_error, its base, which would
        // turn the refusal into a mere warning.
        throw;
    } catch (const SavePathTooLongError& error) {
        Report(error, SaveWarning::PathTooLong);
        m_values = SaveFile::Peek(m_folder);
    } catch (const std::runtime_error& error) {
        Report(error);
        m_values = SaveFile::Peek(m_folder);
    }
}

Preferences::~Preferences() {
    // Without a folder Save returns true although there is no file, hence the second test.
    if (Save() && m_file)
        m_file->KeepGoodCopy(m_values);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const int* value = FindKind<int>(m_values, key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = FindKind<float>(m_values, key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = FindKind<std::string>(m_values, key);
    return value ? *value : std::string(defaultValue);
}

std::optional<PreferenceValue> Preferences::Find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto entry = m_values.find(key);
    if (entry != m_values.end() && entry->second == value)
        return;
    m_changedKeys.emplace(key);
    m_values.insert_or_assign(std::string(key), std::move(value));
}

// The key stays in m_changedKeys after it has left the map, which is how Write can tell a
// deletion.
void Preferences::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0)
        m_changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& entry : m_values)
        m_changedKeys.insert(entry.first);
    m_values.clear();
}

bool Preferences::Save() {
    // Without a file the answer is true when no folder was given and false when the constructor
    // reported a failure.
    if (!m_file || m_changedKeys.empty())
        return m_error.empty();
    try {
        m_file->Write(m_values, m_changedKeys);
    } catch (const std::runtime_error& error) {
        Report(error);
        return false;
    }
    m_changedKeys.clear();
    m_error.clear();
    return true;
}

std::optional<SaveWarning> Preferences::TakeWarning() {
    if (m_warnings.empty())
        return std::nullopt;
    const SaveWarning warning = m_warnings.front();
    m_warnings.pop_front();
    return warning;
}

void Preferences::Report(const std::exception& error, SaveWarning warning) {
    const std::string message = fmt::format("Progress cannot be saved in {}: {}", m_folder.string(), error.what());
    // A full disk would otherwise repeat itself at every save.
    if (message != m_error)
        Engine::Log::Error("{}", message);
    m_error = message;
    // m_hasFailed is never reset, so a run queues one failure warning at most, even if saving
    // recovers and fails again.
    if (!std::exchange(m_hasFailed, true))
        m_warnings.push_back(warning);
}

} // namespace Platform
