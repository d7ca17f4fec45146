/*
 * Opens the store with SQLite and copies its preferences table into a map, one entry per key.
 */
#include "tests/e2e/SavedStore.h"

#include <sqlite3.h>

std::map<std::string, std::string> ReadSavedStore(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    if (!std::filesystem::exists(file)) return out;
    sqlite3* db = nullptr;
    // Read-write, so that a journal a killed run left behind can be recovered.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM preferences", -1, &s, nullptr);
        // A statement that could not be prepared, for instance because the table is missing,
        // leaves s null, and the map stays empty.
        while (s && sqlite3_step(s) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return out;
}
