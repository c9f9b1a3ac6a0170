#include "platform/save/save_file.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <limits>
#include <system_error>

namespace Platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDatabaseName = "preferences.db";
constexpr const char* kGoodCopyName = "preferences.good.db";
constexpr const char* kDraftName = "preferences.draft.db";
constexpr const char* kLockName = "preferences.lock";

// Never deleted: someone may yet recover a player's progress from it. A journal belongs to its database: left behind,
// it would be played into the file that takes the database's place.
void SetAside(const fs::path& database) {
    fs::path target;
    for (int number = 1; target.empty() || fs::exists(target); ++number)
        target = fmt::format("{}.damaged-{}", database.string(), number);
    for (const char* suffix : SaveDatabase::kJournalSuffixes) {
        if (fs::exists(database.string() + suffix))
            fs::rename(database.string() + suffix, target.string() + suffix);
    }
    if (fs::exists(database))
        fs::rename(database, target);
}

// By way of a draft, so that a crash never leaves half a database under the target's name.
void WriteWhole(const fs::path& target, const StoredSave& save) {
    const fs::path draft = target.parent_path() / kDraftName;
    fs::remove(draft);
    for (const char* suffix : SaveDatabase::kJournalSuffixes)
        fs::remove(draft.string() + suffix);
    std::set<std::string> keys;
    for (const auto& entry : save.values)
        keys.insert(entry.first);
    SaveDatabase(draft, SaveDatabase::Mode::Snapshot).Write(save.values, keys, save.serial);
    fs::rename(draft, target);
}

StoredSave ReadSave(const fs::path& path) {
    SaveDatabase database(path, SaveDatabase::Mode::ReadOnly);
    PreferenceValues values = database.Read();
    return {std::move(values), database.Serial()};
}

StoredSave ReadGoodCopy(const fs::path& path) {
    try {
        if (fs::exists(path))
            return ReadSave(path);
    } catch (const DamagedSaveError& error) {
        Engine::Log::Error("The save's last good copy is damaged and is set aside: {}", error.what());
        SetAside(path);
    }
    return {};
}

// Empty while `save` may stand beside `copy`; else why the copy is what the player had.
std::string WhyBehindItsCopy(const StoredSave& save, const StoredSave& copy) {
    if (save.serial < copy.serial)
        return fmt::format("it went back to commit {}, though its last good copy was taken at {}", save.serial,
                           copy.serial);
    // Before the serial, the game emptied the copy whenever it emptied the save, so this one lost its journal or was
    // replaced.
    if (save.serial == 0 && save.values.empty() && !copy.values.empty())
        return "it holds nothing, though its last good copy holds progress";
    return {};
}

int NextSerial(int serial) {
    // Past the largest the serial stays, which never makes a save look older than its copy.
    return serial == std::numeric_limits<int>::max() ? serial : serial + 1;
}

} // namespace

SaveFile::SaveFile(fs::path folder, const std::vector<std::string>& otherFiles) : m_folder(std::move(folder)) {
    fs::create_directories(m_folder);
    // The system drops the lock with the process, so a crash never locks the player out.
    m_lock = OpenRegularFile(m_folder / kLockName, O_WRONLY | O_CREAT | O_APPEND);
    if (flock(m_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw SaveInUseError(fmt::format("The game is already running with the save in {}.", m_folder.string()));
    for (const std::string& name : otherFiles)
        CheckRegularOrAbsent(m_folder / name);
}

PreferenceValues SaveFile::Peek(const fs::path& folder) {
    // The caller has reported the folder already, so what cannot be read is left out.
    const auto read = [](const fs::path& path) -> std::optional<StoredSave> {
        try {
            if (fs::exists(path))
                return ReadSave(path);
        } catch (const std::runtime_error&) {
        }
        return std::nullopt;
    };
    const std::optional<StoredSave> save = read(folder / kDatabaseName);
    const std::optional<StoredSave> copy = read(folder / kGoodCopyName);
    if (copy && (!save || !WhyBehindItsCopy(*save, *copy).empty()))
        return copy->values;
    return save ? save->values : PreferenceValues{};
}

PreferenceValues SaveFile::Load() {
    const fs::path path = m_folder / kDatabaseName;
    try {
        if (fs::exists(path)) {
            StoredSave save = Open();
            if (const std::string behind = WhyBehindItsCopy(save, ReadGoodCopy(m_folder / kGoodCopyName));
                !behind.empty())
                throw DamagedSaveError(fmt::format("{}: {}", path.string(), behind));
            KeepGoodCopy(save.values);
            return std::move(save.values);
        }
    } catch (const DamagedSaveError& error) {
        Engine::Log::Error("The save is damaged and is set aside; its last good copy is used. {}", error.what());
        m_database.reset();
        m_wasDamaged = true;
    }
    SetAside(path);
    WriteWhole(path, ReadGoodCopy(m_folder / kGoodCopyName));
    return Open().values;
}

StoredSave SaveFile::Open() {
    const fs::path path = m_folder / kDatabaseName;
    // SQLite would take an emptied file for a new database. What is not a regular file, the database refuses.
    if (std::error_code notRegular; fs::file_size(path, notRegular) == 0)
        throw DamagedSaveError(fmt::format("{}: the file is empty", path.string()));
    SaveDatabase& database = m_database.emplace(path, SaveDatabase::Mode::Live);
    PreferenceValues values = database.Read();
    m_serial = database.Serial();
    return {std::move(values), m_serial};
}

void SaveFile::Write(const PreferenceValues& values, const std::set<std::string>& keys) {
    const int serial = NextSerial(m_serial);
    m_database->Write(values, keys, serial);
    m_serial = serial;
}

void SaveFile::KeepGoodCopy(const PreferenceValues& values) const {
    try {
        WriteWhole(m_folder / kGoodCopyName, {values, m_serial});
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("Cannot keep a copy of the save: {}", error.what());
    }
}

} // namespace Platform
