/*
 * Starts the game with `posix_spawn`, then kills and reaps it on request. `pid_` carries the
 * state: positive while the child is not yet reaped, negated once it is, -1 when the start failed.
 * `Kill` and `Wait` can both reap and touch the process only while `pid_` is positive, so no
 * signal goes to a number the system has since reused. `status_` keeps the result for later calls
 * of `Wait`.
 */
#include "tests/reliability/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

GameProcess::GameProcess(const std::filesystem::path& dataDir, const std::filesystem::path& script,
                         unsigned seed) {
    std::vector<std::string> args = {PUSTOSH_BINARY, "--headless",    "--data-dir", dataDir.string(),
                                     "--assets",     PUSTOSH_ASSETS,  "--scene",    "Main",
                                     "--script",     script.string(), "--seed",     std::to_string(seed)};
    // These pointers lead into the strings of `args`, which must therefore stay unchanged until
    // the spawn; the null ends the list.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // As on CI: no display, no sound card. What the game prints goes to a file beside the data folder.
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=")) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string output = (dataDir.parent_path() / "game-output.txt").string();
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of 1: duplicated earlier, 2 would still lead to the parent's output.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    Kill();
    Wait();
}

bool GameProcess::Kill() {
    if (pid_ <= 0) return false;
    // Still running is known only by not having been reaped; a game that has ended is reaped here.
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        pid_ = -pid_;
        return false;
    }
    // The child is left unreaped, so `Wait` has to follow to collect it, as the destructor does.
    kill(pid_, SIGKILL);
    return true;
}

int GameProcess::Wait() {
    if (pid_ > 0) {
        waitpid(pid_, &status_, 0);
        pid_ = -pid_;
    }
    if (pid_ == -1) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}
