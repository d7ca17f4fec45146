#pragma once
// The preference store: text values under text keys, kept in one SQLite file (WAL journal).
// Every write of a frame goes into one transaction that EndFrame commits, so a save of many keys
// lands whole or not at all; reads see the writes still pending. A damaged file is moved aside, never
// deleted; a file that cannot be used for any other reason (permissions, locks, too many open files) is
// left as it is, and the store keeps its values in memory for this run, as for a file of a newer format.
// Beside the keys the file keeps generations: earlier copies of every key, each written in one commit.
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/KeysText.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // The file's format, kept as SQLite's user_version. 1 held the keys only (a file from before the
    // format was recorded reads as 1); 2 keeps generations beside them.
    static constexpr int kFormatVersion = 2;

    // An earlier copy of every key, as a generation keeps it.
    struct Generation {
        std::int64_t id = 0;
        std::string kind;
        std::int64_t savedAt = 0;  // seconds since 1970, UTC
        // Nothing when the stored copy does not read back as written (damaged); `damage` says how.
        std::optional<KeysText::Keys> keys;
        std::string damage;
    };

    // Creates the parent folder when missing; a missing file is made by the first write or OpenNow.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();  // commits what is pending
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    // The value, or nothing without the key: one read where HasKey and GetString take two.
    std::optional<std::string> Find(const std::string& key) const;
    // A key that holds this value already is left alone, so saving what did not change writes nothing.
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key with its value, pending writes included.
    KeysText::Keys All() const;
    // Every key replaced by `keys`, inside this frame's transaction: all of it lands, or none.
    void ReplaceAll(const KeysText::Keys& keys);

    // Keeps every key as it is now as a generation of `kind`, and drops the oldest of that kind beyond
    // `keep`, inside this frame's transaction (so with the frame's other writes, in one commit).
    void AddGeneration(const std::string& kind, std::int64_t savedAt, int keep);
    // Every generation, the newest first.
    std::vector<Generation> Generations() const;
    // The file holds a newer format than this game knows: it is left alone and the store plays in memory.
    bool NewerFormat() const { return newerFormat_; }

    // Why what is played does not reach the file: the store plays in memory, or the latest write or
    // commit failed. A commit that lands ends a failure of writing; one that waits on a lock is none.
    enum class Trouble { None, NoAccess, NoSpace, NewerFile, Other };
    Trouble SaveTrouble() const { return trouble_; }
    // True once each time saving starts to fail, so that the player is told once, and again only after
    // saving worked for a while and failed anew.
    bool TakeNewTrouble();

    // Commits the pending writes now (the player asked to save, or the application quits).
    void WriteOut();
    // Called by the frame loop once at the end of every frame: commits that frame's writes together.
    void EndFrame();

    // Makes a missing file now, with its tables: the frame loop asks once the first frame is drawn, so
    // that the first save costs no more than any other.
    void OpenNow();

    const std::filesystem::path& File() const { return file_; }
    // How many commits have landed; the web build copies the file to the browser's storage after each.
    std::uint64_t Commits() const { return commits_; }

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // One open database with its prepared statements; the statements go before the database closes.
    struct Connection {
        std::unique_ptr<sqlite3, CloseDatabase> db;
        Statement has, get, set, erase, eraseAll, all, begin, commit, rollback;
        Statement addGeneration, dropGenerations, generations;
    };

    struct OpenFailure {
        int code = 0;
        std::string reason;
        bool damaged = false;  // the file itself is bad, not the way to it: worth moving aside
    };

    // Opens the file, moves a damaged one aside, or else falls back to memory, noting the trouble.
    void OpenFile();
    // Opened, or opened now because the missing file has appeared; false while it is still missing.
    bool Ready() const;
    // Opens and checks a database (a path, or ":memory:"); on success it becomes the store's connection.
    std::optional<OpenFailure> Open(const std::string& target);
    // Renames the file and its journal companions aside; the new name, or nothing when that failed.
    std::optional<std::filesystem::path> MoveAside(const std::string& damage) const;

    // Binds the texts in order, takes one step and resets; the first column of a row goes to `column`.
    int Run(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts,
            std::string* column = nullptr) const;
    // A write inside the frame's transaction, which the first write of a frame begins.
    void Write(Statement Connection::*statement, std::initializer_list<std::string_view> texts,
               std::string_view action);
    // Logs the failure and notes the trouble it means for saving.
    void Report(std::string_view what);
    void NoteTrouble(Trouble trouble);
    // A text column of the current row.
    static std::string Column(sqlite3_stmt* statement, int column);

    std::filesystem::path file_;
    Connection connection_;
    std::uint64_t commits_ = 0;
    bool waiting_ = false;  // the file was missing, and nothing has been opened yet
    bool frameFailed_ = false;
    bool newerFormat_ = false;
    Trouble trouble_ = Trouble::None;
    Trouble lasting_ = Trouble::None;  // playing in memory: no commit ends it
    bool newTrouble_ = false;          // a write of this frame failed: the frame's writes were rolled back
};

}  // namespace engine
