// The real game killed without warning, again and again, on one data folder: at random moments and in
// the middle of writing a save. After every kill the saved game must be whole, load without a problem,
// and hold the same money as at the start and the same worth, but for the loot of an expedition saved
// whole.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "expeditions/PlaceBook.h"
#include "tests/e2e/SavedStore.h"
#include "tests/engine/services/ScratchFolder.h"
#include "tests/engine/services/TestSeed.h"
#include "tests/reliability/BagScript.h"
#include "tests/reliability/GameProcess.h"
#include "tests/reliability/Holdings.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

#ifdef PUSTOSH_SANITIZED_BUILD
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::uint32_t Big32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// True when the journal ends in frames of a commit that never finished: the kill came while a save was
// being written. Frames of the journal's current run carry its header's two salts; a commit frame names
// the database's size, the others hold 0 there.
bool KilledInsideACommit(const fs::path& wal) {
    const std::string b = ReadFile(wal);
    if (b.size() < 32) return false;
    const std::size_t frame = 24 + Big32(b, 8);
    bool open = false;
    for (std::size_t at = 32; at + 24 <= b.size(); at += frame) {
        if (Big32(b, at + 8) != Big32(b, 16) || Big32(b, at + 12) != Big32(b, 20)) break;
        if (at + frame > b.size()) return true;  // a frame cut off in the middle
        open = Big32(b, at + 4) == 0;
    }
    return open;
}

// Watches the data folder for writes to the store's journal.
class JournalWatch {
public:
    explicit JournalWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(fd_, folder.c_str(), IN_MODIFY);
    }
    ~JournalWatch() { close(fd_); }
    // Waits for that many writes to the journal, or until `deadline`; true when they came.
    bool WaitForWrites(int count, Clock::time_point deadline) {
        alignas(inotify_event) char buffer[4096];
        while (count > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len && std::string(e->name) == "prefs.sqlite-wal") --count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return true;
    }
    // Forgets writes seen so far.
    void Drain() {
        alignas(inotify_event) char buffer[4096];
        while (read(fd_, buffer, sizeof buffer) > 0) {
        }
    }

private:
    int fd_;
};

PlaceBook ShippedBook() {
    std::vector<std::string> problems;
    return PlaceBook::Read(ReadFile(fs::path(PUSTOSH_ASSETS) / PlaceBook::kFile), problems);
}

}  // namespace

TEST(KillTest, NoKillLosesCorruptsOrDoublesAnything) {
    // How long a run may live before its kill: enough for the start and a few seconds of game time.
    const int lifeMs = std::max(1, Setting("PUSTOSH_KILL_LIFE_MS", kSanitized ? 2400 : 600));
    // Longer lives (a slower build) mean fewer kills, so the whole run takes about as long.
    const int kills = Setting("PUSTOSH_KILLS", 200 * 600 / lifeMs);
    const unsigned seed = engine::TestSeed::From("PUSTOSH_KILL_SEED", "kill test");
    std::mt19937 rng(seed);
    engine::ScratchFolder scratch;
    const fs::path data = scratch / "data";
    const fs::path store = data / "prefs.sqlite";
    const fs::path script = scratch / "play.txt";
    fs::create_directories(data);

    {
        std::ofstream(script) << "frames 3\nquit\n";
        GameProcess newGame(data, script, seed);
        ASSERT_EQ(newGame.Wait(), 0) << "a new game that quits";
    }
    const Holdings start = Holdings::Of(ReadSavedStore(store));
    ASSERT_EQ(start.problems, std::vector<std::string>{});
    ASSERT_GT(start.items, 0);

    // Expeditions add their loot to the worth; the clock moves only with them.
    const PlaceBook book = ShippedBook();
    std::vector<std::string> placeIds;
    for (const Place& p : book.places)
        placeIds.push_back(p.id);
    ASSERT_FALSE(placeIds.empty());
    Holdings last = start;
    long long worth = start.Worth();
    int trips = 0;

    JournalWatch journal(data);
    int killed = 0, restarts = 0, timedToASave = 0, insideACommit = 0, endedFirst = 0, violations = 0;
    const auto violation = [&](int run, const std::string& what) {
        ++violations;
        ADD_FAILURE() << "run " << run << " (seed " << seed << "): " << what;
    };
    const auto began = Clock::now();
    // Runs whose script met a step it could not play end on their own; they are not counted as kills.
    for (int run = 1; killed < kills && run <= 2 * kills; ++run) {
        const auto saved = ReadSavedStore(store);
        BagScript play(saved, placeIds);
        std::ofstream(script, std::ios::trunc) << play.Play(rng, 600);
        const auto logBefore = fs::exists(data / "pustosh.log") ? fs::file_size(data / "pustosh.log") : 0;

        journal.Drain();
        GameProcess game(data, script, static_cast<unsigned>(rng()));
        ASSERT_TRUE(game.Started());
        ++restarts;
        // Half the kills come at a random moment, half while a save is being written to the journal.
        const bool inASave = rng() % 2 == 0;
        const auto deadline = Clock::now() + std::chrono::milliseconds(lifeMs);
        if (inASave) {
            const int writes = std::uniform_int_distribution<int>(1, 12)(rng);
            timedToASave += journal.WaitForWrites(writes, deadline);
        } else {
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, lifeMs * 1000)(rng)));
        }
        if (game.Kill()) {
            ++killed;
            game.Wait();
        } else if (++endedFirst, game.Wait() != 0) {
            std::cout << "run " << run << " ended before its kill: " << ReadFile(scratch / "game-output.txt");
        }
        insideACommit += KilledInsideACommit(fs::path(store.string() + "-wal"));

        const std::string log = ReadFile(data / "pustosh.log").substr(logBefore);
        for (const char* trouble : {"cannot be restored", "is damaged", "cannot use"})
            if (log.find(trouble) != std::string::npos) violation(run, "the log says: " + log);
        const Holdings now = Holdings::Of(ReadSavedStore(store));
        for (const auto& p : now.problems)
            violation(run, p);
        if (now.Money() != start.Money())
            violation(
                run, "money " + std::to_string(now.Money()) + " instead of " + std::to_string(start.Money()));
        if (now.trip != last.trip) {
            // The trip landed: all of it, the clock, experience or death, and only loot added.
            ++trips;
            const Place* place = nullptr;
            for (const Place& p : book.places)
                if (p.id == play.Trip()) place = &p;
            if (!place || now.trip.find("\"" + place->id + "\"") == std::string::npos)
                violation(run, "a trip the script did not make: " + now.trip);
            else if (now.clockMinutes - last.clockMinutes != place->Minutes())
                violation(run, "the clock moved by " + std::to_string(now.clockMinutes - last.clockMinutes) +
                                   " minutes on a trip of " + std::to_string(place->Minutes()));
            else if (now.exp != last.exp + place->exp && now.deaths != last.deaths + 1)
                violation(run, "neither the trip's experience nor a death was saved with it");
            if (now.Worth() < worth)
                violation(run,
                          "worth " + std::to_string(now.Worth()) + " fell from " + std::to_string(worth));
            worth = now.Worth();
        } else if (now.clockMinutes != last.clockMinutes || now.exp != last.exp) {
            violation(run, "the clock or the experience moved without a trip saved");
        } else if (now.Worth() != worth) {
            violation(run, "worth " + std::to_string(now.Worth()) + " instead of " + std::to_string(worth));
        }
        if (now.problems.empty()) last = now;
        if (violations > 5) break;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::cout << "kill test (seed " << seed << "): " << killed << " kills (" << timedToASave
              << " timed to a save's journal write, " << insideACommit << " inside an unfinished commit), "
              << restarts << " restarts, " << trips << " expeditions saved, " << endedFirst
              << " runs ended before their kill, " << violations << " violations, " << seconds << " s\n";
    EXPECT_EQ(violations, 0);
    EXPECT_GE(killed, kills);
    // Runs that mostly die while the game is still starting (a slow build on a busy machine) reach no
    // trip; where a fair share lived to save, some must have.
    if (timedToASave >= kills / 4) {
        EXPECT_GT(trips, 0) << "no expedition was saved (seed " << seed << ")";
    }
    // The case the test is for: a kill while a save was half written to the journal. The sanitizers
    // change how long a commit takes against the watch's wake-up, so there it is reported, not required:
    // their run is for what the sanitizers see; the normal build's 200 kills hold the case.
    if (!kSanitized) {
        EXPECT_GT(insideACommit, 0) << "no kill came inside an unfinished commit (seed " << seed << ")";
    }
}
