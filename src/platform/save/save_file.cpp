#include "platform/save/save_file.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace Platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseName = "preferences.db";
constexpr const char* kGoodCopyName = "preferences.good.db";
constexpr const char* kDraftName = "preferences.draft.db";
constexpr const char* kLockName = "preferences.lock";

// The rollback journal, and the log of an earlier version. Either belongs to its database: left behind, it would be
// played into the file that takes the database's place.
constexpr const char* kJournalSuffixes[] = {"-journal", "-wal"};

// Never deleted: someone may yet recover a player's progress from it.
void SetAside(const fs::path& database) {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", database.string(), number);
    for (const char* suffix : kJournalSuffixes) {
        if (fs::exists(database.string() + suffix))
            fs::rename(database.string() + suffix, target.string() + suffix);
    }
    if (fs::exists(database))
        fs::rename(database, target);
}

// By way of a draft, so that a crash never leaves half a database under the target's name.
void WriteWhole(const fs::path& target, const PreferenceValues& values) {
    const fs::path draft = target.parent_path() / kDraftName;
    fs::remove(draft);
    std::set<std::string> keys;
    for (const auto& entry : values)
        keys.insert(entry.first);
    SaveDatabase(draft, SaveDatabase::Mode::Snapshot).Write(values, keys);
    fs::rename(draft, target);
}

PreferenceValues ReadGoodCopy(const fs::path& path) {
    try {
        if (fs::exists(path))
            return SaveDatabase(path, SaveDatabase::Mode::ReadOnly).Read();
    } catch (const DamagedSaveError& error) {
        Engine::Log::Error("The save's last good copy is damaged too: {}", error.what());
        SetAside(path);
    }
    return {};
}

} // namespace

SaveFile::SaveFile(fs::path folder) : m_folder(std::move(folder)), m_lock(nullptr, std::fclose) {
    fs::create_directories(m_folder);
    // The system drops the lock with the process, so a crash never locks the player out.
    m_lock.reset(std::fopen((m_folder / kLockName).c_str(), "ae"));
    if (!m_lock)
        throw std::system_error(errno, std::generic_category());
    if (flock(fileno(m_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw SaveInUseError(fmt::format("The game is already running with the save in {}.", m_folder.string()));
}

PreferenceValues SaveFile::Peek(const fs::path& folder) {
    for (const char* name : {kDatabaseName, kGoodCopyName}) {
        try {
            if (PreferenceValues values = SaveDatabase(folder / name, SaveDatabase::Mode::ReadOnly).Read();
                !values.empty())
                return values;
        } catch (const std::runtime_error&) {
            continue; // The caller has reported the folder already.
        }
    }
    return {};
}

PreferenceValues SaveFile::Load(std::string_view playedKey) {
    const fs::path path = m_folder / kDatabaseName;
    try {
        if (fs::exists(path)) {
            PreferenceValues values = Open();
            if (!values.empty() && (playedKey.empty() || values.contains(playedKey))) {
                KeepGoodCopy(values);
                return values;
            }
            // A save emptied on purpose empties the copy too, and the game never takes back the played key. So an
            // empty database beside a copy that holds progress, or one as at a fresh start beside a copy of a game
            // played, lost its journal or was replaced: the copy is what the player had.
            const PreferenceValues copy = ReadGoodCopy(m_folder / kGoodCopyName);
            if (values.empty() && !copy.empty())
                throw DamagedSaveError(
                    fmt::format("{}: it holds nothing, though its last good copy holds progress", path.string()));
            if (!playedKey.empty() && copy.contains(playedKey))
                throw DamagedSaveError(
                    fmt::format("{}: it is as before the first play, though its last good copy is of a game played",
                                path.string()));
            KeepGoodCopy(values);
            return values;
        }
    } catch (const DamagedSaveError& error) {
        Engine::Log::Error("The save is damaged and is set aside; its last good copy is used. {}", error.what());
        m_database.reset();
        m_wasDamaged = true;
    }
    SetAside(path);
    WriteWhole(path, ReadGoodCopy(m_folder / kGoodCopyName));
    return Open();
}

PreferenceValues SaveFile::Open() {
    const fs::path path = m_folder / kDatabaseName;
    // SQLite would take an emptied file for a new database.
    if (fs::file_size(path) == 0)
        throw DamagedSaveError(fmt::format("{}: the file is empty", path.string()));
    return m_database.emplace(path, SaveDatabase::Mode::Live).Read();
}

void SaveFile::Write(const PreferenceValues& values, const std::set<std::string>& keys) {
    m_database->Write(values, keys);
    // Emptied on purpose: the copy must not bring it all back at the next start.
    if (values.empty())
        WriteGoodCopy(values);
}

void SaveFile::KeepGoodCopy(const PreferenceValues& values) const {
    if (!values.empty())
        WriteGoodCopy(values);
}

void SaveFile::WriteGoodCopy(const PreferenceValues& values) const {
    try {
        WriteWhole(m_folder / kGoodCopyName, values);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("Cannot keep a copy of the save: {}", error.what());
    }
}

} // namespace Platform
