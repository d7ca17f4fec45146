/*
 * Builds a shell command, reads the child's output through a pipe to its end, and only then
 * collects the exit status.
 */
#include "tests/e2e/PustoshProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

PustoshOutcome RunPustosh(const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                std::string(PUSTOSH_BINARY) + "' " + arguments + " 2>&1";
    PustoshOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        outcome.output += buffer.data();
    const int status = pclose(pipe);
    // An end by signal has no exit code and is reported as -1, the same as a pipe that failed to
    // open.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
