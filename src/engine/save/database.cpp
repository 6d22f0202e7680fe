/*
 * Turns a SQLite file with the tables preferences and records into a SaveContents, and writes
 * named entries back. Statements go through Connection::Run, which prepares, binds, steps and
 * finalizes one at a time, and Check turns a failing status into a DatabaseError. ReadAll tests
 * the file before it takes rows from the tables, while Write puts its changes into one
 * transaction. The tables are made only under Write access, so reading a file that lacks them
 * fails.
 */
#include "engine/save/database.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/format.h"

namespace duskline {
namespace {

// The text is asked for before its size, so that the size counts the bytes of that same text. SQL
// NULL gives a null pointer and becomes an empty string.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    constexpr double largestFloat = std::numeric_limits<float>::max();
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            // Clamped because the column holds 64 bits: a stored 3000000000 reads as 2147483647
            // and does not wrap.
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
        case SQLITE_FLOAT:
            return static_cast<float>(std::clamp(sqlite3_column_double(row, column), -largestFloat, largestFloat));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the value must outlive
        // the stepping; the argument list in Run does.
        sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
}

std::string FrozenUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Each byte is escaped, so that a ? or # in a folder's name cannot end the path: "a?" becomes
    // %61%3F. The cast keeps bytes above 127 from turning negative.
    for (const char letter : file.string()) uri += Format("%{:02X}", static_cast<unsigned char>(letter));
    return uri + "?immutable=1";
}

}  // namespace

struct Database::Connection {
    sqlite3* handle = nullptr;

    ~Connection() { sqlite3_close(handle); }

    void Check(int status) const {
        if (status == SQLITE_OK || status == SQLITE_DONE) return;
        // SQLITE_ERROR counts as damage because a missing table is reported with it; a full disk
        // or a locked file gives other codes.
        const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        throw DatabaseError(sqlite3_errmsg(handle), isDamage);
    }

    void Run(const char* sql, std::initializer_list<PreferenceValue> arguments = {},
             const std::function<void(sqlite3_stmt*)>& onRow = {}) const {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(handle, sql, -1, &prepared, nullptr));
        // Finalizes on a throw too, as a statement left open would keep sqlite3_close from closing
        // the handle.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, &sqlite3_finalize);
        int index = 0;
        for (const PreferenceValue& argument : arguments) Bind(prepared, ++index, argument);
        int status = SQLITE_OK;
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            if (onRow) onRow(prepared);
        }
        Check(status);
    }

    template <class Table>
    void Store(const Table& table, const std::set<std::string>& keys, const char* replace, const char* remove) const {
        for (const std::string& key : keys) {
            const auto entry = table.find(key);
            // A key that the table lacks was deleted, so its row goes: with keys {a, b} and a
            // table holding only a, a is replaced and b removed.
            entry == table.end() ? Run(remove, {key}) : Run(replace, {key, entry->second});
        }
    }
};

Database::Database(const std::filesystem::path& file, Access access) : connection(std::make_unique<Connection>()) {
    const int flags = access == Access::Write  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::Read ? SQLITE_OPEN_READONLY
                                               : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::ReadFrozen ? FrozenUri(file) : file.string();
    connection->Check(sqlite3_open_v2(name.c_str(), &connection->handle, flags, nullptr));
    if (access != Access::Write) return;
    connection->Run("PRAGMA journal_mode=WAL");
    connection->Run("PRAGMA synchronous=NORMAL");
    // The value column has no type, so SQLite keeps an int as an integer and a float as a real,
    // and ValueAt can tell them apart.
    connection->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    connection->Run("CREATE TABLE IF NOT EXISTS records(id TEXT PRIMARY KEY, text TEXT)");
}

Database::~Database() = default;

SaveContents Database::ReadAll() {
    // Stops at the first problem; a sound file gives the single row "ok".
    connection->Run("PRAGMA integrity_check(1)", {}, [](sqlite3_stmt* row) {
        if (TextAt(row, 0) != "ok") throw DatabaseError(TextAt(row, 0), true);
    });
    SaveContents contents;
    connection->Run("SELECT key, value FROM preferences", {},
                    [&](sqlite3_stmt* row) { contents.preferences[TextAt(row, 0)] = ValueAt(row, 1); });
    connection->Run("SELECT id, text FROM records", {},
                    [&](sqlite3_stmt* row) { contents.records[TextAt(row, 0)] = TextAt(row, 1); });
    return contents;
}

// A failure leaves the transaction open; closing the connection rolls it back.
void Database::Write(const SaveContents& contents, const std::set<std::string>& preferences,
                     const std::set<std::string>& records) {
    // Takes the write lock at once, so that a rival writer makes this fail before a row has
    // changed.
    connection->Run("BEGIN IMMEDIATE");
    connection->Store(contents.preferences, preferences, "REPLACE INTO preferences VALUES(?, ?)",
                      "DELETE FROM preferences WHERE key = ?");
    connection->Store(contents.records, records, "REPLACE INTO records VALUES(?, ?)",
                      "DELETE FROM records WHERE id = ?");
    connection->Run("COMMIT");
}

}  // namespace duskline
