/*
 * Starts the game as a child process with a controlled environment and measures it from outside,
 * by its standard error, its scheduler figures and the resource usage the kernel reports when it
 * is reaped. Run spawns the child, then a LogWatch thread drains the pipe and stamps the lines of
 * interest while Run waits for the first frame, samples if asked and waits for the exit. The two
 * threads share the stamps under one mutex, and the times in them count from the moment just
 * before the spawn.
 */
#if PUSTOSH_HAS_SDL
#include "WindowedGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Both are in seconds, and mixing is a part of all, not an addition to it.
struct ThreadTimes {
    double all = 0;
    double mixing = 0;
};

// Processor time the running process `pid` has used so far, from each thread's scheduler figures (in
// nanoseconds, where the process's own are in ticks of 10 ms). The game's threads live as long as it.
ThreadTimes CpuSecondsSoFar(pid_t pid) {
    ThreadTimes times;
    std::error_code error;
    // With the error code given, a task folder that cannot be opened yields an empty walk and zero
    // totals instead of an exception.
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        double nanoseconds = 0;
        std::string name;
        // The first number in schedstat is the time spent on a processor. A thread whose figure
        // cannot be read is left out.
        if (!(stat >> nanoseconds)) continue;
        std::getline(comm, name);
        times.all += nanoseconds / 1e9;
        if (name.starts_with("SDLAudio")) times.mixing += nanoseconds / 1e9;
    }
    return times;
}

// The pointers lead into the strings themselves, so the vector must outlive the spawn and stay
// unchanged until then. The closing null ends the list as exec expects: two strings give three
// pointers.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (auto& s : strings)
        p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

// Reads the game's standard error to its end and notes when the first frame was shown and when the
// window's loop first rested (and after how many frames drawn).
class LogWatch {
public:
    LogWatch(int fd, Clock::time_point spawned) : thread_([this, fd, spawned] { Read(fd, spawned); }) {}
    ~LogWatch() { thread_.join(); }

    // Seconds from spawning to the first frame, waiting for it; nothing if the game ended without one.
    std::optional<double> FirstFrame() {
        std::unique_lock lock(mutex_);
        // The end of the log wakes the wait too, so a game that dies early cannot leave the caller
        // blocked.
        changed_.wait(lock, [this] { return firstFrame_ || ended_; });
        return firstFrame_;
    }
    // Seconds from spawning to the first rest and the frames drawn until then, once the log has ended.
    std::optional<std::pair<double, double>> Rest() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_; });
        return rest_;
    }

private:
    static constexpr std::string_view kFirstFrame = "first frame shown";
    static constexpr std::string_view kRest = "at rest after ";

    void Read(int fd, Clock::time_point spawned) {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
            // Taken once for each read, before any parsing, so lines that arrive together share
            // one time.
            const double now = std::chrono::duration<double>(Clock::now() - spawned).count();
            text.append(buffer, static_cast<std::size_t>(n));
            // Only whole lines are examined; an unfinished one stays in the text for the next
            // read. If "first frame sh" comes first and "own" with its newline later, the match
            // gets the later time.
            for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
                const std::string_view line(text.data(), end);
                std::lock_guard lock(mutex_);
                if (!firstFrame_ && line.find(kFirstFrame) != std::string_view::npos) {
                    firstFrame_ = now;
                    changed_.notify_all();
                }
                // Only the first rest counts. The number is read up to the first character that
                // cannot belong to it, so "at rest after 42 frames" would give 42.
                if (const auto at = line.find(kRest); !rest_ && at != std::string_view::npos)
                    rest_.emplace(now, std::atof(std::string(line.substr(at + kRest.size())).c_str()));
            }
        }
        close(fd);
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<double> firstFrame_;
    std::optional<std::pair<double, double>> rest_;
    bool ended_ = false;
    // Declared last so that the mutex, the condition and the results exist before the thread
    // starts using them.
    std::thread thread_;
};

}  // namespace

WindowedGame::Result WindowedGame::Run(const Launch& launch) {
    std::filesystem::create_directories(launch.data);
    const auto noCards = launch.data / "no-cards.conf";
    // Creates the file empty, so that ALSA finds no card defined when pointed at it.
    std::ofstream(noCards).flush();
    std::vector<std::string> args{PUSTOSH_BINARY, "--data-dir", launch.data.string(), "--assets",
                                  PUSTOSH_ASSETS, "--scene",    launch.scene};
    if (launch.script.empty()) {
        args.insert(args.end(), {"--frames", std::to_string(launch.frames)});
    } else {
        const auto file = launch.data / "script.txt";
        std::ofstream(file) << launch.script;
        args.insert(args.end(), {"--script", file.string()});
    }
    const char* video = std::getenv("PUSTOSH_BENCH_VIDEO");
    std::vector<std::string> env{std::string("SDL_VIDEODRIVER=") + (video && *video ? video : "offscreen"),
                                 "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};
    if (launch.sound == Sound::Device) {
        env.emplace_back("SDL_AUDIODRIVER=dummy");
    } else {
        env.emplace_back("SDL_AUDIODRIVER=alsa");
        env.push_back("ALSA_CONFIG_PATH=" + noCards.string());
    }
    // The caller's own SDL and ALSA variables are dropped, so none can compete with the values set
    // above; the rest, DISPLAY included, pass through.
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("SDL_") && !std::string(*e).starts_with("ALSA_"))
            env.emplace_back(*e);
    auto argv = Pointers(args);
    auto envp = Pointers(env);
    int errorPipe[2];
    // Both ends close in the child on exec, while the copy made on its standard error stays open.
    if (pipe2(errorPipe, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, launch.data.c_str());
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    Result run;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, PUSTOSH_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the reader would never see the end of the log and
    // joining it would hang.
    close(errorPipe[1]);
    if (spawnError != 0) {
        close(errorPipe[0]);
        return run;
    }
    std::optional<double> firstFrame;
    std::optional<std::pair<double, double>> rest;
    {
        LogWatch watch(errorPipe[0], start);
        firstFrame = watch.FirstFrame();
        if (firstFrame && launch.sampleFor > 0) {
            // The wait aims at a point on the clock, so a late wake-up does not shift it: a first
            // frame at 0.4 s and sampleFrom 3.25 start the sample 3.65 s after the launch.
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(*firstFrame + launch.sampleFrom));
            const ThreadTimes before = CpuSecondsSoFar(pid);
            std::this_thread::sleep_for(std::chrono::duration<double>(launch.sampleFor));
            const ThreadTimes after = CpuSecondsSoFar(pid);
            run.sampledCpuSeconds = after.all - before.all;
            run.sampledMixingSeconds = after.mixing - before.mixing;
        }
        int status = 0;
        rusage usage{};
        // Reaps the child and gets the usage of it alone. Sampling comes earlier because the pid's
        // entries in /proc go away here; the watch keeps emptying the pipe meanwhile, so the game
        // cannot block on a full one.
        wait4(pid, &status, 0, &usage);
        run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        // User and system time together: 1.6 s and 0.7 s make 2.3.
        run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        // Linux gives the peak in kilobytes, so 204800 becomes 200.
        run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstFrame;
        rest = watch.Rest();
    }
    run.firstFrameSeconds = firstFrame.value_or(0);
    if (rest) {
        run.restSeconds = rest->first;
        run.framesBeforeRest = rest->second;
    }
    return run;
}

WindowedGame::Folder::Folder() {
    // The process id keeps concurrent runs apart and the count keeps folders within one run apart.
    // Only the name is made here; Run creates the directory.
    static int made = 0;
    path = std::filesystem::temp_directory_path() /
           ("pustosh-bench-" + std::to_string(getpid()) + "-" + std::to_string(++made));
}

WindowedGame::Folder::~Folder() {
    std::filesystem::remove_all(path);
}
#endif
