#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/services/ControlCharacters.h"
#include "engine/services/Log.h"
#include "engine/services/UtcTime.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A frame must not stall long on a lock held elsewhere; a later frame retries the commit.
constexpr int kBusyTimeoutMs = 250;

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// What says the file itself is bad: not a database, or damaged pages. A file that cannot be opened,
// read or locked (permissions, too many open files, another copy of the game, a failing disk) may be
// a healthy save, and is left alone.
bool Damaged(int code) {
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
}

// SQLite's message, with the system's reason when there is one ("unable to open database file:
// Permission denied").
std::string Reason(sqlite3* db, int code) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (const int system = db ? sqlite3_system_errno(db) : 0)
        reason += ": " + std::generic_category().message(system);
    return reason;
}

// What a generation's text must hash to, so a copy damaged at rest is known before it is restored.
// What a failed call means for saving. A lock held elsewhere passes: the next frame's commit retries.
PreferenceStore::Trouble TroubleOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PreferenceStore::Trouble::None;
        case SQLITE_FULL:
            return PreferenceStore::Trouble::NoSpace;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return PreferenceStore::Trouble::NoAccess;
        default:
            return PreferenceStore::Trouble::Other;
    }
}

std::string CheckOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, hash);
    return hex;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

}  // namespace

void PreferenceStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void PreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

namespace {
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}
}  // namespace

PreferenceStore::PreferenceStore(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), error);
    // A first start has nothing to read: SQLite and its tables wait for the first write, or for the
    // frame loop to ask once the first frame is shown (they cost a browser about as long as that frame).
    waiting_ = !Exists(file_);
    if (!waiting_) OpenFile();
}

void PreferenceStore::OpenNow() {
    if (std::exchange(waiting_, false)) OpenFile();
}

bool PreferenceStore::Ready() const {
    // Another copy of the game may have made the file since: then it is read as it is now. Opening the
    // store changes none of what it holds.
    if (waiting_ && Exists(file_)) const_cast<PreferenceStore*>(this)->OpenNow();
    return !waiting_ && connection_.db;
}

void PreferenceStore::OpenFile() {
    const bool existed = Exists(file_);
    std::optional<OpenFailure> failure = Open(file_.string());
    if (!failure) return;
    if (existed && failure->damaged) {
        if (const auto aside = MoveAside(failure->reason)) {
            Log::Write("PreferenceStore: " + file_.string() + " is damaged (" + failure->reason +
                       "); moved it aside to " + aside->string() + " and started a fresh store");
            failure = Open(file_.string());
            if (!failure) return;
        }
    }
    Log::Write("PreferenceStore: cannot use " + file_.string() + " (" + failure->reason + ")" +
               (existed ? "; the file is left as it is" : "") +
               "; keeping preferences in memory for this run, they will not be saved");
    if (const auto memory = Open(":memory:"))
        Log::Write("PreferenceStore: no in-memory store either (" + memory->reason + ")");
    const Trouble trouble = newerFormat_ ? Trouble::NewerFile : TroubleOf(failure->code);
    lasting_ = trouble == Trouble::None ? Trouble::Other : trouble;
    NoteTrouble(lasting_);
}

bool PreferenceStore::TakeNewTrouble() {
    return std::exchange(newTrouble_, false);
}

void PreferenceStore::NoteTrouble(Trouble trouble) {
    if (trouble == Trouble::None) return;
    if (trouble_ == Trouble::None) newTrouble_ = true;
    trouble_ = trouble;
}

PreferenceStore::~PreferenceStore() {
    WriteOut();
}

std::optional<PreferenceStore::OpenFailure> PreferenceStore::Open(const std::string& target) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection c;
    c.db.reset(raw);  // SQLite wants even a failed open closed
    if (opened != SQLITE_OK) return OpenFailure{opened, Reason(raw, opened), Damaged(opened)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file has passed its checks, closing must not checkpoint into it: a damaged file is
    // moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const auto query = [raw](const char* sql, std::string* firstRow) -> std::optional<OpenFailure> {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
        const Statement statement(s);
        if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (firstRow) *firstRow = text ? text : "";
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            }
        }
        if (rc == SQLITE_DONE) return std::nullopt;
        return OpenFailure{rc, Reason(raw, rc), Damaged(rc)};
    };

    std::string check;
    if (auto failure = query("PRAGMA quick_check(1)", &check)) return failure;
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // the report goes on one log line
        return OpenFailure{SQLITE_CORRUPT, "integrity check: " + check, true};
    }
    std::string version;
    if (auto failure = query("PRAGMA user_version", &version)) return failure;
    const int found = std::atoi(version.c_str());
    if (found > kFormatVersion) {
        newerFormat_ = true;
        return OpenFailure{SQLITE_OK,
                           "its save format is " + version + ", newer than this game's " +
                               std::to_string(kFormatVersion) + ": a newer version of the game wrote it",
                           false};
    }
    // A plain error here is a database whose tables are not shaped like ours: not a store we can use.
    const auto notOurs = [](OpenFailure failure) {
        failure.damaged = failure.damaged || (failure.code & 0xff) == SQLITE_ERROR;
        return failure;
    };
    if (auto failure = query("CREATE TABLE IF NOT EXISTS preferences ("
                             "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
                             nullptr))
        return notOurs(*failure);

    const auto prepare = [&](std::initializer_list<std::pair<Statement*, const char*>> statements)
        -> std::optional<OpenFailure> {
        for (const auto& [statement, sql] : statements) {
            sqlite3_stmt* s = nullptr;
            const int rc = sqlite3_prepare_v2(raw, sql, -1, &s, nullptr);
            statement->reset(s);
            if (rc != SQLITE_OK) return notOurs({rc, Reason(raw, rc), Damaged(rc)});
        }
        return std::nullopt;
    };
    if (auto failure = prepare({
            {&c.has, "SELECT 1 FROM preferences WHERE key = ?1"},
            {&c.get, "SELECT value FROM preferences WHERE key = ?1"},
            {&c.set,
             "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
             "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
            {&c.erase, "DELETE FROM preferences WHERE key = ?1"},
            {&c.eraseAll, "DELETE FROM preferences"},
            {&c.all, "SELECT key, value FROM preferences"},
            {&c.begin, "BEGIN IMMEDIATE"},
            {&c.commit, "COMMIT"},
            {&c.rollback, "ROLLBACK"},
        }))
        return failure;
    // Only once the keys are known to be ours: a file refused above is moved aside exactly as it was.
    // Ids only grow, since the newest generation is never the one dropped.
    if (auto failure = query("CREATE TABLE IF NOT EXISTS generations (id INTEGER PRIMARY KEY, "
                             "kind TEXT NOT NULL, savedAt INTEGER NOT NULL, keys TEXT NOT NULL, "
                             "checksum TEXT NOT NULL)",
                             nullptr))
        return notOurs(*failure);
    if (auto failure = prepare({
            {&c.addGeneration,
             "INSERT INTO generations (kind, savedAt, keys, checksum) VALUES (?1, CAST(?2 AS INTEGER), ?3, "
             "?4)"},
            {&c.dropGenerations,
             "DELETE FROM generations WHERE kind = ?1 AND id NOT IN "
             "(SELECT id FROM generations WHERE kind = ?1 ORDER BY id DESC LIMIT CAST(?2 AS INTEGER))"},
            {&c.generations, "SELECT id, kind, savedAt, keys, checksum FROM generations ORDER BY id DESC"},
        }))
        return failure;

    // The generations table is all a format-1 file lacked, and it is there now.
    if (found < kFormatVersion)
        if (auto failure =
                query(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str(), nullptr))
            return failure;
    // Only a file that has passed every check is switched to the WAL journal, since that rewrites its header.
    for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"})
        if (auto failure = query(setup, nullptr)) return failure;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    connection_ = std::move(c);
    return std::nullopt;
}

std::optional<fs::path> PreferenceStore::MoveAside(const std::string& damage) const {
    const std::string stem = file_.string() + ".damaged-" + FormatUtcNow("%Y%m%d-%H%M%S");
    const auto taken = [](const fs::path& candidate) {
        std::error_code error;
        if (fs::exists(fs::symlink_status(candidate, error))) return true;
        for (const char* suffix : kCompanionSuffixes)
            if (fs::exists(fs::symlink_status(WithSuffix(candidate, suffix), error))) return true;
        return false;
    };
    // rename() replaces an existing target, so never reuse the name of an earlier damaged file.
    fs::path aside = stem;
    for (int n = 2; taken(aside); ++n)
        aside = stem + "-" + std::to_string(n);

    std::error_code error;
    fs::rename(file_, aside, error);
    for (const char* suffix : kCompanionSuffixes) {
        if (error) break;
        const fs::path companion = WithSuffix(file_, suffix);
        std::error_code missing;
        if (fs::exists(fs::symlink_status(companion, missing)))
            fs::rename(companion, WithSuffix(aside, suffix), error);
    }
    if (!error) return aside;
    Log::Write("PreferenceStore: " + file_.string() + " is damaged (" + damage +
               ") but could not be moved to " + aside.string() + " (" + error.message() +
               "); leaving it untouched");
    return std::nullopt;
}

int PreferenceStore::Run(sqlite3_stmt* statement, std::initializer_list<std::string_view> texts,
                         std::string* column) const {
    int index = 1;
    for (std::string_view text : texts)
        sqlite3_bind_text64(statement, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW && column) *column = Column(statement, 0);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

void PreferenceStore::Write(Statement Connection::*statement, std::initializer_list<std::string_view> texts,
                            std::string_view action) {
    OpenNow();
    if (!connection_.db || frameFailed_) return;
    if (sqlite3_get_autocommit(connection_.db.get()) && Run(connection_.begin.get(), {}) != SQLITE_DONE) {
        Report("starting the frame's transaction");
        frameFailed_ = true;  // a later write of this frame must not land alone either
        return;
    }
    if (Run((connection_.*statement).get(), texts) == SQLITE_DONE) return;
    // The first text, when there is one, is the key: name it in the report.
    Report(texts.size() == 0 ? std::string(action)
                             : std::string(action) + " \"" + EscapeControlCharacters(*texts.begin()) + "\"");
    // All or nothing: a frame with a failed write keeps none of its writes (SQLite may already have
    // rolled back on its own), rather than committing a save with keys missing.
    if (!sqlite3_get_autocommit(connection_.db.get())) Run(connection_.rollback.get(), {});
    frameFailed_ = true;
    Log::Write("PreferenceStore: the rest of this frame's writes are dropped; the last whole save stays");
}

std::string PreferenceStore::Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

void PreferenceStore::Report(std::string_view what) {
    Log::Write("PreferenceStore: " + std::string(what) + " failed: " + sqlite3_errmsg(connection_.db.get()));
    NoteTrouble(TroubleOf(sqlite3_extended_errcode(connection_.db.get())));
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return Ready() && Run(connection_.has.get(), {key}) == SQLITE_ROW;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

std::optional<std::string> PreferenceStore::Find(const std::string& key) const {
    std::string value;
    if (Ready() && Run(connection_.get.get(), {key}, &value) == SQLITE_ROW) return value;
    return std::nullopt;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    // Saves write every document each time; one that holds this text already costs the commit nothing.
    if (Find(key) == value) return;
    Write(&Connection::set, {key, value}, "writing key");
}

void PreferenceStore::DeleteKey(const std::string& key) {
    Write(&Connection::erase, {key}, "deleting key");
}

void PreferenceStore::DeleteAll() {
    Write(&Connection::eraseAll, {}, "deleting every key");
}

KeysText::Keys PreferenceStore::All() const {
    KeysText::Keys keys;
    if (!Ready()) return keys;
    sqlite3_stmt* s = connection_.all.get();
    while (sqlite3_step(s) == SQLITE_ROW)
        keys.emplace(Column(s, 0), Column(s, 1));
    sqlite3_reset(s);
    return keys;
}

void PreferenceStore::ReplaceAll(const KeysText::Keys& keys) {
    DeleteAll();
    for (const auto& [key, value] : keys)
        Write(&Connection::set, {key, value}, "writing key");
}

void PreferenceStore::AddGeneration(const std::string& kind, std::int64_t savedAt, int keep) {
    const std::string text = KeysText::Write(All());
    Write(&Connection::addGeneration, {kind, std::to_string(savedAt), text, CheckOf(text)},
          "keeping a generation");
    Write(&Connection::dropGenerations, {kind, std::to_string(keep)}, "dropping old generations");
}

std::vector<PreferenceStore::Generation> PreferenceStore::Generations() const {
    std::vector<Generation> found;
    if (!Ready()) return found;
    sqlite3_stmt* s = connection_.generations.get();
    while (sqlite3_step(s) == SQLITE_ROW) {
        Generation g;
        g.id = sqlite3_column_int64(s, 0);
        g.kind = Column(s, 1);
        g.savedAt = sqlite3_column_int64(s, 2);
        const std::string text = Column(s, 3);
        if (CheckOf(text) != Column(s, 4))
            g.damage = "its text does not match its checksum";
        else
            g.keys = KeysText::Read(text, g.damage);
        found.push_back(std::move(g));
    }
    sqlite3_reset(s);
    return found;
}

void PreferenceStore::WriteOut() {
    frameFailed_ = false;
    if (!connection_.db || sqlite3_get_autocommit(connection_.db.get())) return;
    // A commit that fails on a lock keeps the transaction open, and the next frame's commit takes it along.
    if (Run(connection_.commit.get(), {}) == SQLITE_DONE) {
        ++commits_;
        trouble_ = lasting_;
    } else {
        Report("committing");
    }
}

void PreferenceStore::EndFrame() {
    WriteOut();
}

}  // namespace engine
