// The save folder while one game holds it: the preferences' database, and the last good copy that takes its place when
// it is found damaged.
#pragma once

#include "platform/save/save_database.h"

#include <cstdio>

namespace Platform {

class SaveFile {
public:
    // Throws SaveInUseError while another game holds the folder, and std::runtime_error when it cannot be written.
    explicit SaveFile(std::filesystem::path folder);

    // What can be read of a folder that cannot be written.
    static PreferenceValues Peek(const std::filesystem::path& folder);

    // A save that holds nothing, or lacks the played key, beside a good copy that holds something, or that key, has
    // lost its journal or been replaced: it is set aside like a damaged one.
    PreferenceValues Load(std::string_view playedKey = {});
    // Whether Load had to set the database aside.
    bool WasDamaged() const { return m_wasDamaged; }
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);
    // Values that hold nothing leave the copy as it is, since it may be all that is left. A failure is only logged:
    // the copy before stays.
    void KeepGoodCopy(const PreferenceValues& values) const;

private:
    PreferenceValues Open();
    void WriteGoodCopy(const PreferenceValues& values) const;

    std::filesystem::path m_folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_lock;
    std::optional<SaveDatabase> m_database;
    bool m_wasDamaged = false;
};

} // namespace Platform
