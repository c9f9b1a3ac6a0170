// One SQLite file of preferences. Every operation throws on failure, naming the file.
#pragma once

#include "platform/preferences.h"

struct sqlite3;

namespace Platform {

// The file's content is at fault, rather than the disk or the folder.
class DamagedSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder's path is longer than the database can open, whatever the disk holds.
class SavePathTooLongError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SaveDatabase {
public:
    enum class Mode {
        // An existing file that is written all through a run.
        Live,
        // A new file, written once and on the disk when Write returns.
        Snapshot,
        ReadOnly,
    };

    SaveDatabase(const std::filesystem::path& path, Mode mode);

    PreferenceValues Read();
    // Stores the listed keys in one transaction; a key without a value is removed.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys);

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Platform
