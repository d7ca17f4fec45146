#pragma once
// The real game started as its own process, headless on a data folder with a script, so that a test can
// kill it without warning, as a phone's system does. What it prints lands in game-output.txt beside
// the data folder.
#include <sys/types.h>

#include <filesystem>

class GameProcess {
public:
    // `seed` seeds the game's random source (the trader's offers, the expeditions).
    GameProcess(const std::filesystem::path& dataDir, const std::filesystem::path& script, unsigned seed);
    ~GameProcess();  // kills a game still running
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // SIGKILL now; true when the game was still running and the kill ended it.
    bool Kill();
    // Waits for the end; the exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    int status_ = 0;
};
