/*
 * Drives a SQLite-backed key store through real files in scratch folders. A store's writes stay
 * pending until EndFrame, WriteOut or its destructor commits them, and until then only that store
 * reads them back, so the tests judge what was saved through a second store or by reopening the
 * path. The failure tests spoil the file, its place or its lock, then compare what the store
 * answers, what it logs and which bytes stay on disk. The bare blocks are part of the checks: they
 * close a store, and so commit it, before the file is looked at again.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "tests/engine/prefs/StoreFileTest.h"
#include "tests/engine/services/TestSeed.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line opens it. The parent folder must exist already.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A moved journal carries the marker in its name too, as it is called like the moved database plus
// "-wal". Sorting puts a name before any longer name that begins with it, so the database comes
// ahead of its own journal.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

class PreferenceStoreTest : public StoreFileTest {};

struct OperationsCase {
    const char* name;
    std::function<void(PreferenceStore&)> apply;
    std::map<std::string, std::optional<std::string>> expected;  // nullopt: the key is absent
};

TEST_F(PreferenceStoreTest, OperationsHoldBeforeAndAfterReopening) {
    const OperationsCase cases[] = {
        {"missing key", [](PreferenceStore&) {}, {{"Hero", std::nullopt}}},
        {"set", [](PreferenceStore& s) { s.SetString("Hero", "{}"); }, {{"Hero", "{}"}}},
        {"overwrite",
         [](PreferenceStore& s) {
             s.SetString("Hero", "old");
             s.SetString("Hero", "new");
         },
         {{"Hero", "new"}}},
        {"empty value is still a value", [](PreferenceStore& s) { s.SetString("Hero", ""); }, {{"Hero", ""}}},
        {"delete one key",
         [](PreferenceStore& s) {
             s.SetString("Hero", "a");
             s.SetString("Slot1", "b");
             // One deleted key was written in this frame and the other never existed; deleting the
             // second must neither fail nor create it.
             s.DeleteKey("Hero");
             s.DeleteKey("NeverWritten");
         },
         {{"Hero", std::nullopt}, {"Slot1", "b"}, {"NeverWritten", std::nullopt}}},
        {"delete all, then write again",
         [](PreferenceStore& s) {
             s.SetString("Hero", "a");
             s.SetString("Slot1", "b");
             // Commits the first two keys, so DeleteAll has to remove saved rows and not just
             // pending ones. Slot2 follows in the same batch as the deletion and must survive it.
             s.WriteOut();
             s.DeleteAll();
             s.SetString("Slot2", "c");
         },
         {{"Hero", std::nullopt}, {"Slot1", std::nullopt}, {"Slot2", "c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing here makes the case's folder: the store has to create it along with the file.
        const fs::path caseFile = folder.Path() / c.name / "prefs.sqlite";
        const auto check = [&](const PreferenceStore& store) {
            for (const auto& [key, value] : c.expected) {
                // Both questions are asked because GetString alone cannot tell an absent key from
                // a stored "fallback". For the empty value, HasKey must be true and GetString must
                // give "" and not the default.
                EXPECT_EQ(store.HasKey(key), value.has_value()) << key;
                EXPECT_EQ(store.GetString(key, "fallback"), value.value_or("fallback")) << key;
            }
        };
        {
            PreferenceStore store(caseFile);
            c.apply(store);
            check(store);
        }  // quitting without WriteOut: the destructor commits
        // The temporary store lives until check returns, and it opens only after the writing store
        // is gone.
        check(PreferenceStore(caseFile));
    }
}

TEST_F(PreferenceStoreTest, FrameWritesArePendingUntilEndFrameButVisibleToTheirOwnReads) {
    PreferenceStore game(file);
    game.SetString("Hero", "1");
    EXPECT_EQ(game.GetString("Hero"), "1");

    PreferenceStore other(file);
    EXPECT_FALSE(other.HasKey("Hero"));
    game.EndFrame();
    EXPECT_EQ(other.GetString("Hero"), "1");

    game.SetString("Hero", "2");
    // Three pending changes, two of them to the same key: the last one wins, so after the commit
    // Hero is gone and the value "2" was never seen outside.
    game.DeleteKey("Hero");
    game.SetString("HeroHead", "x");
    EXPECT_EQ(other.GetString("Hero"), "1");
    game.WriteOut();
    EXPECT_FALSE(other.HasKey("Hero"));
    EXPECT_EQ(other.GetString("HeroHead"), "x");
}

TEST_F(PreferenceStoreTest, WriteBlockedByAnotherWriterIsLoggedAndTheNextFrameGoesThrough) {
    // Two stores on one file stand for two writers. The first SetString takes the write lock and
    // keeps it until EndFrame, so the other store's write fails at once, while its frame is still
    // open.
    PreferenceStore holder(file);
    PreferenceStore blocked(file);
    holder.SetString("Hero", "holder");
    Log::Capture log;
    blocked.SetString("Hero", "blocked");
    EXPECT_TRUE(log.Contains("failed"));
    holder.EndFrame();
    blocked.EndFrame();
    // The refused write is dropped, not queued: after both frames end the file holds the holder's
    // value.
    EXPECT_EQ(blocked.GetString("Hero"), "holder");
    EXPECT_EQ(blocked.SaveTrouble(), PreferenceStore::Trouble::None) << "a lock is waited out, not a failure";
    EXPECT_FALSE(blocked.TakeNewTrouble());

    blocked.SetString("Hero", "later");
    blocked.EndFrame();
    EXPECT_EQ(holder.GetString("Hero"), "later");
}

TEST_F(PreferenceStoreTest, AFrameWhoseWriteFailsKeepsNoneOfItsWrites) {
    // A small file system of its own, filled up in the middle of a frame's save.
    const fs::path disk = folder / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "needs to mount a tmpfs";
    {
        PreferenceStore store(disk / "prefs.sqlite");
        // These two values are the state to fall back to. In the next frame Hero is written before
        // the big values and Slot1 after them, so a rollback that missed either side of the
        // failure would show.
        store.SetString("Hero", "saved");
        store.SetString("Slot1", "saved");
        store.EndFrame();

        Log::Capture log;
        // Forty values of 64 KiB make 2560 KiB, five times the 512 KiB disk, so the frame cannot
        // fit however the pages are laid out.
        const std::string big(64 * 1024, 'x');
        store.SetString("Hero", "new");
        for (int i = 0; i < 40; ++i)
            store.SetString("Big" + std::to_string(i), big);
        store.SetString("Slot1", "new");
        store.EndFrame();
        EXPECT_TRUE(log.Contains("failed"));
        EXPECT_EQ(store.SaveTrouble(), PreferenceStore::Trouble::NoSpace);
        EXPECT_TRUE(store.TakeNewTrouble());
        EXPECT_FALSE(store.TakeNewTrouble()) << "told once";

        // Reads through its own connection, so it sees what is on the disk and not what the failed
        // store may still hold.
        PreferenceStore reader(disk / "prefs.sqlite");
        EXPECT_EQ(reader.GetString("Hero"), "saved");
        EXPECT_EQ(reader.GetString("Slot1"), "saved");
        EXPECT_FALSE(reader.HasKey("Big0"));

        store.SetString("Hero", "next frame");  // the next frame saves again
        store.EndFrame();
        EXPECT_EQ(reader.GetString("Hero"), "next frame");
        EXPECT_EQ(store.SaveTrouble(), PreferenceStore::Trouble::None);

        // The good save in between cleared the trouble, which is why the same failure counts as
        // new here.
        for (int i = 0; i < 40; ++i)  // and fails anew: told again
            store.SetString("Big" + std::to_string(i), big);
        store.EndFrame();
        EXPECT_TRUE(store.TakeNewTrouble());
    }
    // Both stores are closed by now. The checks above are all EXPECT, so a failed one still
    // reaches this line and the disk does not stay mounted.
    umount2(disk.c_str(), MNT_DETACH);
}

TEST_F(PreferenceStoreTest, TextsRoundTripAsTheyAre) {
    // Each pair holds something that careless SQL or C strings would spoil: quotes, the LIKE
    // wildcards % and _, non-ASCII letters, line breaks. The strings with a nul give their length
    // (10 and 3), since building them from a plain literal would stop at the nul.
    const std::pair<std::string, std::string> texts[] = {
        {"Hero'; DROP TABLE preferences; --", "value with 'single' and \"double\" quotes; and semicolons;"},
        {"Рюкзак \"Туриста\"", "{\"nameRus\":\"Аптечка\",\"price\":\"150 ₽\"}"},
        {"100%_like", "line one\nline two\ttabbed"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long", std::string(200000, 'x')},
    };
    {
        PreferenceStore store(file);
        // A bystander: it shows that no odd key or value touched another row.
        store.SetString("Keep", "kept");
        for (const auto& [key, value] : texts)
            store.SetString(key, value);
    }
    const PreferenceStore reopened(file);
    for (const auto& [key, value] : texts)
        EXPECT_EQ(reopened.GetString(key), value) << key;
    EXPECT_EQ(reopened.GetString("Keep"), "kept");
}

constexpr std::size_t kPage = 4096;  // SQLite's default page size

// A store of 400 slots, with bytes replaced at the offset.
void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
    {
        // 400 values of 200 bytes are 80000 bytes, about twenty pages, so the offsets used below
        // fall inside the file. The store must be closed before the bytes are changed underneath
        // it.
        PreferenceStore store(file);
        for (int i = 0; i < 400; ++i)
            store.SetString("Slot" + std::to_string(i), std::string(200, 'v'));
    }
    // Opening for both reading and writing keeps the contents; writing alone would truncate the
    // file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // For the cell pointer case the offset is 3 * 4096 + 8 = 12296: past three whole pages and the
    // 8-byte header of a leaf page, where its array of 2-byte cell pointers starts. Four zero
    // bytes wipe two of them.
    out.seekp(static_cast<std::streamoff>(offset));
    out << bytes;
}

// The function gets a path where no file exists yet and has to make the damaged one itself.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideWithItsCompanionsAndAFreshStoreUsed) {
    const DamageCase cases[] = {
        {"not a database",
         [](const fs::path& f) {
             WriteFile(f, std::string(5000, '\x9c') + "garbage, not a database");
             WriteFile(fs::path(f) += "-wal", "stale journal");
         }},
        {"unreadable pages",
         [](const fs::path& f) { Overwrite(f, kPage * 2, std::string(kPage * 3, '\xab')); }},
        {"tables of another shape",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             // A sound SQLite file whose table has the expected name but not the columns the store
             // needs, so it opens without error and fails only when its shape matters.
             sqlite3_exec(db, "CREATE TABLE preferences (slot INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        // Readable, but a leaf's cell pointers point nowhere: only the integrity check sees it.
        {"broken cell pointers",
         [](const fs::path& f) { Overwrite(f, kPage * 3 + 8, std::string(4, '\0')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder caseFolder;
        const fs::path caseFile = caseFolder / "prefs.sqlite";
        c.damage(caseFile);
        // Taken before the store opens the path, as afterwards a fresh database stands there. A
        // missing journal reads as an empty string, which skips the journal comparison below.
        const std::string original = ReadFile(caseFile);
        const std::string originalWal = ReadFile(fs::path(caseFile) += "-wal");

        // Starts after the damage is done, so the single line expected below can come only from
        // the store under test.
        Log::Capture log;
        {
            PreferenceStore store(caseFile);
            store.SetString("Hero", "fresh");
            // The files made by Overwrite did hold a Slot0, so "none" shows that nothing was
            // carried over from them.
            EXPECT_EQ(store.GetString("Slot0", "none"), "none");
        }
        const auto damaged = DamagedCopies(caseFolder.Path());
        ASSERT_FALSE(damaged.empty());
        // The first name in sorted order is the database itself, not its journal.
        const fs::path& aside = damaged.front();
        EXPECT_TRUE(ReadFile(aside) == original);  // binary: no dump on failure
        if (!originalWal.empty()) {
            EXPECT_TRUE(ReadFile(fs::path(aside) += "-wal") == originalWal);
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos);
        EXPECT_TRUE(log.Contains(caseFile.string()));
        EXPECT_TRUE(log.Contains(aside.string()));
        // The fresh store was really saved, and is not taken for damaged when opened again.
        EXPECT_EQ(PreferenceStore(caseFile).GetString("Hero"), "fresh");
    }
}

TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondKeepsBothCopies) {
    const Log::Capture log;
    WriteFile(file, std::string(4096, 'A'));
    { const PreferenceStore first(file); }
    // No pause since the first damage, so a name made from the time alone could come out the same
    // and one copy would replace the other.
    WriteFile(file, std::string(4096, 'B'));
    { const PreferenceStore second(file); }
    const auto damaged = DamagedCopies(folder.Path());
    ASSERT_EQ(damaged.size(), 2u);
    // The contents are sorted because the order of the two names says nothing about which file was
    // damaged first.
    std::vector<std::string> contents{ReadFile(damaged[0]), ReadFile(damaged[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{std::string(4096, 'A'), std::string(4096, 'B')}));
}

TEST_F(PreferenceStoreTest, AMissingFileIsMadeByTheFirstWriteOrTheSecondFrame) {
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("Hero"));
        EXPECT_TRUE(store.All().empty());
        EXPECT_TRUE(store.Generations().empty());
        store.EndFrame();
        EXPECT_FALSE(fs::exists(file)) << "reads and an empty commit make nothing";
        store.SetString("Hero", "1");
        store.EndFrame();
    }
    EXPECT_EQ(PreferenceStore(file).GetString("Hero"), "1") << "the first write made it";
    // Takes the file away again, so the next store starts without one.
    fs::remove(file);

    // Made meanwhile by another copy of the game, it is read as it is now.
    PreferenceStore reader(file);
    {
        PreferenceStore writer(file);
        writer.SetString("Hero", "2");
    }
    // The reader was built while there was no file, so it must look again at this read and not
    // remember that the key was missing.
    EXPECT_EQ(reader.GetString("Hero"), "2");

    const fs::path first = folder / "first" / "prefs.sqlite";
    Engine engine;
    engine.SetPrefs(std::make_unique<PreferenceStore>(first));
    // No key is written in either step: the file appears through the frames alone, in the second
    // one.
    engine.Step(0.02);
    EXPECT_FALSE(fs::exists(first)) << "not before the first frame is drawn";
    engine.Step(0.02);
    EXPECT_TRUE(fs::exists(first));
}

TEST_F(PreferenceStoreTest, UnwritableLocationKeepsWorkingInMemory) {
    // A plain file in place of the parent folder stops even root, which a folder without write
    // permission would not.
    WriteFile(folder / "not-a-folder", "a file where the folder should be");
    const fs::path impossible = folder / "not-a-folder" / "prefs.sqlite";
    Log::Capture log;
    PreferenceStore store(impossible);
    store.SetString("Hero", "{}");  // the missing file is first made here
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_TRUE(log.Contains(impossible.string()));
    store.EndFrame();
    EXPECT_EQ(store.GetString("Hero"), "{}");
    EXPECT_EQ(store.SaveTrouble(), PreferenceStore::Trouble::NoAccess) << "a commit in memory saves nothing";
    EXPECT_TRUE(store.TakeNewTrouble());
    EXPECT_FALSE(store.TakeNewTrouble());
    EXPECT_EQ(store.File(), impossible);
}

TEST_F(PreferenceStoreTest, FileLockedByAnotherCopyOfTheGameIsLeftAlone) {
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The open exclusive transaction keeps other connections out while it lasts. To the store this
    // must look like a busy file, not a damaged one, though it also lacks the store's table.
    ASSERT_EQ(sqlite3_exec(holder, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        Log::Capture log;
        PreferenceStore store(file);
        store.SetString("Hero", "{}");
        EXPECT_EQ(store.GetString("Hero"), "{}");
        EXPECT_TRUE(log.Contains("in memory"));
    }
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
    // The holder can still commit, so the store neither moved the file away nor broke the lock.
    EXPECT_EQ(sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(holder);
}

// A healthy save that cannot be opened right now: the store works in memory, says why, and leaves the
// file exactly as it was, so the next run finds the player's game again.
struct UnusableCase {
    const char* name;
    // Makes the file unusable; returns what undoes that, or nothing with a reason to skip.
    std::function<std::function<void()>(const fs::path& file, std::string& skip)> block;
};

TEST_F(PreferenceStoreTest, AHealthyFileThatCannotBeOpenedIsLeftAsItIs) {
    const UnusableCase cases[] = {
        {"mode 000",
         [](const fs::path& f, std::string& skip) -> std::function<void()> {
             fs::permissions(f, fs::perms::none);
             // Opens up the folder, so that the other user can reach the file and only the file's
             // own mode stands in the way.
             fs::permissions(f.parent_path(), fs::perms::all);
             // Root reads any file: take the part of a user who owns nothing here.
             if (geteuid() != 0) return [] {};
             // Only the effective user changes, so the process can become root again. An empty
             // function returned here means skip, while the do-nothing lambda above means blocked
             // with nothing to undo.
             if (seteuid(65534) != 0) {
                 skip = "running as root, and cannot act as another user";
                 return {};
             }
             return [] { EXPECT_EQ(seteuid(0), 0); };
         }},
        {"too many open files",
         [](const fs::path&, std::string& skip) -> std::function<void()> {
             rlimit limit{};
             // A new descriptor takes the lowest free number, and numbers must stay below the
             // limit. If this gives 5, then 0 to 4 are in use, and a limit of 5 makes the next
             // open fail. Only the soft limit is lowered, so it can be raised back.
             const int lowestFree = open("/dev/null", O_RDONLY);
             if (lowestFree < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0) {
                 skip = "cannot read the open file limit";
                 return {};
             }
             close(lowestFree);
             rlimit none = limit;
             none.rlim_cur = static_cast<rlim_t>(lowestFree);
             setrlimit(RLIMIT_NOFILE, &none);
             return [limit] { EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0); };
         }},
        {"locked by another copy of the game",
         [](const fs::path& f, std::string&) -> std::function<void()> {
             sqlite3* holder = nullptr;
             sqlite3_open(f.c_str(), &holder);
             sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr,
                          nullptr);
             // Closing the connection rolls back its transaction, in which nothing was written, so
             // the bytes stay the same.
             return [holder] { sqlite3_close(holder); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder caseFolder;
        const fs::path caseFile = caseFolder / "prefs.sqlite";
        { PreferenceStore(caseFile).SetString("Hero", "saved"); }
        // Read before the file is blocked: without permission to read, it would come back empty.
        const std::string original = ReadFile(caseFile);

        std::string skip;
        Log::Capture log;
        {
            const auto unblock = c.block(caseFile, skip);
            if (!unblock) {
                std::cout << "[  SKIPPED ] " << c.name << ": " << skip << '\n';
                continue;
            }
            PreferenceStore store(caseFile);
            // The file is usable again before the first write, yet the store must stay in memory:
            // it decided when it was opened, and writing now would put this run's values over a
            // game it never read.
            unblock();
            store.SetString("Hero", "this run only");
            store.EndFrame();
            EXPECT_EQ(store.GetString("Hero"), "this run only");
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(caseFile.string()));
        EXPECT_TRUE(log.Contains("left as it is"));
        EXPECT_TRUE(log.Contains("in memory"));
        // Undoes mode 000 so that the comparison and the last store can read the file.
        fs::permissions(caseFile, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(DamagedCopies(caseFolder.Path()).empty());
        EXPECT_TRUE(ReadFile(caseFile) == original);  // binary: no dump on failure
        EXPECT_EQ(PreferenceStore(caseFile).GetString("Hero"), "saved");
    }
}

TEST_F(PreferenceStoreTest, AFolderWhereTheFileShouldBeIsLeftAlone) {
    // Makes a folder at the store's own path, with something in it that must still be there
    // afterwards.
    fs::create_directories(file / "inside");
    Log::Capture log;
    PreferenceStore store(file);
    store.SetString("Hero", "{}");
    EXPECT_EQ(store.GetString("Hero"), "{}");
    EXPECT_TRUE(log.Contains("in memory"));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
}

// The fork/kill test: a child saves 40 keys per frame until it is killed at a random moment.
void SaveFramesUntilKilled(const fs::path& file, int readyPipe) {
    PreferenceStore store(file);
    // Carries on from the last saved frame, so the number keeps growing from round to round.
    int frame = std::stoi(store.GetString("Slot0", "0"));
    // Ends the child by itself if the parent dies and never kills it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (bool first = true; std::chrono::steady_clock::now() < deadline; first = false) {
        ++frame;
        for (int key = 0; key < 40; ++key)
            store.SetString("Slot" + std::to_string(key), std::to_string(frame));
        store.EndFrame();
        // Reports only after the first EndFrame, so by the time the parent may kill, this round
        // has saved at least one new frame.
        if (first && write(readyPipe, "r", 1) != 1) _exit(2);
    }
    // Leaves without running destructors or the test framework's exit code, which belong to the
    // parent.
    _exit(0);
}

TEST_F(PreferenceStoreTest, ProcessKilledMidSaveLeavesWholeFrames) {
    std::mt19937 chance(TestSeed::OfThisRun());
    int previous = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Does not return, so the child never runs the parent's half of the loop.
            SaveFramesUntilKilled(file, ready[1]);
        }
        // With the parent's copy of the write end closed, the read below ends with 0 if the child
        // dies early, instead of waiting forever.
        close(ready[1]);
        char byte = 0;
        const bool started = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 120)(chance)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and its locks with it, before opening the file.
        // The checks come after this, so a failed one leaves no child behind.
        waitpid(child, &status, 0);
        ASSERT_TRUE(started);
        // False if the child ended through _exit, in which case it was not killed in the middle of
        // anything.
        ASSERT_TRUE(WIFSIGNALED(status));

        const PreferenceStore store(file);
        const std::string frame = store.GetString("Slot0");
        // All forty keys of a frame hold the same number, so a kill during frame 58 may leave 57
        // or 58 everywhere, but not a mixture.
        for (int key = 1; key < 40; ++key)
            ASSERT_EQ(store.GetString("Slot" + std::to_string(key)), frame) << key;
        EXPECT_GT(std::stoi(frame), previous);
        previous = std::stoi(frame);
    }
}

}  // namespace
}  // namespace engine
