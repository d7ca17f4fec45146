#pragma once
// The analytics stand-in: events go as JSON lines to a file in the data folder, one object per line
// with the event name and the UTC time. Collection is on from the start, since the start screen
// switches it on anyway and nothing switches it off; SetCollectionEnabled(false) drops events.
// Everything but the dependency check runs on the main thread.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/DependencyCheck.h"

namespace engine {

class MainThreadQueue;

class Analytics {
public:
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventAppOpen = "app_open";
    // Longer names, empty ones and names with control characters are refused (the hero's name can be
    // anything the player typed).
    static constexpr std::size_t kMaxEventNameLength = 40;

    // The game's instance; its continuations go to MainThreadQueue::Shared().
    static Analytics& Shared();
    // The instance the service hands out by default: the shared one.
    static Analytics& DefaultInstance();

    explicit Analytics(MainThreadQueue& queue);
    ~Analytics();  // waits for a running check
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void SetFile(std::filesystem::path file);

    // Checks on a worker thread (on the web: between frames) that the events file can be written. While a
    // check runs, asking again returns that same check.
    DependencyCheck CheckDependenciesAsync();
    void ContinueOnMainThread(const DependencyCheck& task,
                              std::function<void(DependencyStatus)> continuation);

    void SetCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool CollectionEnabled() const { return collecting_; }

    // Fire and forget: appends one line when collection is on; a refused name or a failed write is logged.
    void LogEvent(const std::string& name);

private:
    MainThreadQueue& queue_;
    std::filesystem::path file_;
    bool collecting_ = true;
    std::optional<DependencyCheck> check_;
    std::thread worker_;
};

}  // namespace engine
