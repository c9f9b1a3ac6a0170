// One SQLite file of preferences, with the serial of its last commit. Every operation throws on failure, naming the
// file.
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

    // The rollback journal, and the log of an earlier version, beside a database file.
    static constexpr const char* kJournalSuffixes[] = {"-journal", "-wal"};

    // A file or journal that is not a regular file is a damaged save.
    SaveDatabase(const std::filesystem::path& path, Mode mode);

    // A table that is not the game's own, which would lose or change what is stored, is a damaged save.
    PreferenceValues Read();
    // 0 for a file that was never given one.
    int Serial();
    // Stores the listed keys, and `serial`, in one transaction; a key without a value is removed.
    void Write(const PreferenceValues& values, const std::set<std::string>& keys, int serial);

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

} // namespace Platform
