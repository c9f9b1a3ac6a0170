#include "platform/save/save_database.h"

#include "platform/regular_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace Platform {

namespace {

// The one table that the game makes: a key that stays text, and a value that keeps its own kind.
struct Column {
    const char* name;
    const char* type;
    bool isKey;
};
constexpr Column kColumns[] = {{"key", "TEXT", true}, {"value", "", false}};

// SQLite would wait on a pipe as the file or a journal, for ever.
void CheckRegularFiles(const std::filesystem::path& database) {
    try {
        CheckRegularOrAbsent(database);
        for (const char* suffix : SaveDatabase::kJournalSuffixes)
            CheckRegularOrAbsent(database.string() + suffix);
    } catch (const NotRegularFileError& error) {
        throw DamagedSaveError(error.what());
    }
}

} // namespace

class SaveDatabase::Statement {
public:
    Statement(SaveDatabase& database, const char* sql) : m_database(database) {
        database.Check(sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &m_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int result = sqlite3_step(m_handle);
        m_database.Check(result);
        return result == SQLITE_ROW;
    }

    template <class... Values>
    void Run(const Values&... values) {
        int index = 0;
        (m_database.Check(Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(m_handle);
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_handle, column))) : "";
    }

    PreferenceValue Value(int column) const {
        switch (sqlite3_column_type(m_handle, column)) {
        case SQLITE_INTEGER:
            // One that another program wrote wider than the game's ints stops at their limits rather than wrapping.
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(m_handle, column),
                                                              std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        case SQLITE_FLOAT:
            // The same for reals wider than a float, which would otherwise read as infinite.
            return static_cast<float>(std::clamp(sqlite3_column_double(m_handle, column),
                                                 double{std::numeric_limits<float>::lowest()},
                                                 double{std::numeric_limits<float>::max()}));
        default:
            return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(m_handle, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(m_handle, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(m_handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    SaveDatabase& m_database;
    sqlite3_stmt* m_handle = nullptr;
};

SaveDatabase::SaveDatabase(const std::filesystem::path& path, Mode mode)
    : m_path(std::filesystem::absolute(path)), m_connection(nullptr, sqlite3_close) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Without locks or shared memory, the log that a killed game left can be read where nothing can be written.
    const char* fileSystem = mode == Mode::ReadOnly ? "unix-none" : nullptr;
    CheckRegularFiles(m_path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(m_path.c_str(), &connection, flags, fileSystem);
    m_connection.reset(connection);
    // SQLite gives the same answer for a path that is too long as for a folder that cannot be written.
    if (const sqlite3_vfs* system = sqlite3_vfs_find(fileSystem);
        result != SQLITE_OK && system && m_path.string().size() + 1 >= static_cast<std::size_t>(system->mxPathname))
        throw SavePathTooLongError(fmt::format("{}: the path is longer than the {} bytes that the database can open",
                                               m_path.string(), system->mxPathname));
    Check(result);

    if (mode == Mode::Live) {
        // Each commit is whole in the main file before Write returns, so neither a crash nor a power cut nor a lost
        // journal can take a save back. A log that an earlier version left is folded in here and removed, with the
        // index that it kept in shared memory, which nothing opens in this mode.
        Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = FULL; PRAGMA journal_mode = DELETE");
        std::error_code ignored;
        std::filesystem::remove(m_path.string() + "-shm", ignored);
    } else if (mode == Mode::Snapshot) {
        Execute("PRAGMA journal_mode = MEMORY");
        // A column without a type keeps each value's own kind, and reals never pass through text.
        Execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    } else {
        Execute("PRAGMA locking_mode = EXCLUSIVE");
    }
}

PreferenceValues SaveDatabase::Read() {
    Statement check(*this, "PRAGMA quick_check");
    if (!check.NextRow() || check.Text(0) != "ok")
        throw DamagedSaveError(fmt::format("{}: {}", m_path.string(), check.Text(0)));
    // Without its key a replaced value would come back beside the old one, and a value column with a type would turn
    // numbers into text or text into numbers.
    Statement columns(*this, "SELECT name, upper(type), pk FROM pragma_table_info('preferences')");
    const bool isOwnTable = std::ranges::all_of(kColumns,
                                                [&](const Column& column) {
                                                    return columns.NextRow() && columns.Text(0) == column.name &&
                                                           columns.Text(1) == column.type &&
                                                           (columns.Text(2) != "0") == column.isKey;
                                                }) &&
                            !columns.NextRow();
    if (!isOwnTable)
        throw DamagedSaveError(fmt::format("{}: the table of preferences is not the game's own", m_path.string()));

    PreferenceValues values;
    Statement rows(*this, "SELECT key, value FROM preferences");
    while (rows.NextRow())
        values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

int SaveDatabase::Serial() {
    Statement serial(*this, "PRAGMA user_version");
    serial.NextRow();
    return std::get<int>(serial.Value(0));
}

void SaveDatabase::Write(const PreferenceValues& values, const std::set<std::string>& keys, int serial) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(*this, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement remove(*this, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto entry = values.find(key); entry != values.end())
                std::visit([&](const auto& value) { store.Run(key, value); }, entry->second);
            else
                remove.Run(key);
        }
        Execute(fmt::format("PRAGMA user_version = {}", serial).c_str());
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

void SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const std::string message = fmt::format("{}: {}", m_path.string(), sqlite3_errmsg(m_connection.get()));
    // The statements are fixed, so a plain SQL error means that the table is not the one that was made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedSaveError(message);
    throw std::runtime_error(message);
}

} // namespace Platform
