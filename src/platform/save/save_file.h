// The save folder while one game holds it: the preferences' database, and the last good copy that takes its place when
// it is found damaged or gone back.
#pragma once

#include "platform/regular_file.h"
#include "platform/save/save_database.h"

#include <vector>

namespace Platform {

// What one file of the folder holds, and the serial of its last commit.
struct StoredSave {
    PreferenceValues values;
    int serial = 0;
};

class SaveFile {
public:
    // Throws SaveInUseError while another game holds the folder, and std::runtime_error when it cannot be written,
    // which is also so when one of `otherFiles`, kept in the folder by other services, is not a regular file.
    SaveFile(std::filesystem::path folder, const std::vector<std::string>& otherFiles);

    // What can be read of a folder that cannot be written.
    static PreferenceValues Peek(const std::filesystem::path& folder);

    // Each commit raises the save's serial, and the good copy carries the serial of the save that it was taken from,
    // so a save below its copy went back, and is set aside like a damaged one.
    PreferenceValues Load();
    // Whether Load had to set the database aside.
    bool WasDamaged() const { return m_wasDamaged; }
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);
    // A failure is only logged: the copy before stays.
    void KeepGoodCopy(const PreferenceValues& values) const;

private:
    StoredSave Open();

    std::filesystem::path m_folder;
    FileDescriptor m_lock;
    std::optional<SaveDatabase> m_database;
    int m_serial = 0;
    bool m_wasDamaged = false;
};

} // namespace Platform
