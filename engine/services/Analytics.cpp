/*
 * Appends named events to a file, one JSON object to a line, and can find out beforehand whether
 * that file is writable. The check runs on a worker thread, or through the main thread queue where
 * threads are not available, and its continuations are handed to that queue. LogEvent does not
 * wait for the check or consult its result; it opens the file anew for each event.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/services/BackgroundThreads.h"
#include "engine/services/ControlCharacters.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/UtcTime.h"

namespace engine {

namespace {

// Characters, not bytes: a Cyrillic name takes two bytes a letter.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text)
        count += (byte & 0xc0) != 0x80;
    return count;
}

DependencyStatus CheckWritable(const std::filesystem::path& file) {
    if (file.empty()) {
        Log::Write("Analytics: no events file set; events will be dropped");
        return DependencyStatus::Unavailable;
    }
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // Append mode creates a missing file but keeps what an existing one holds. A folder that could
    // not be made shows up here as a failed open.
    if (std::ofstream(file, std::ios::app)) return DependencyStatus::Available;
    Log::Write("Analytics: cannot write " + file.string() + "; events will be dropped");
    return DependencyStatus::Unavailable;
}

}  // namespace

Analytics& Analytics::Shared() {
    // The queue is made first, so it outlives this instance and a finishing check can still post to it.
    static Analytics shared(MainThreadQueue::Shared());
    return shared;
}

Analytics& Analytics::DefaultInstance() {
    return Shared();
}

Analytics::Analytics(MainThreadQueue& queue) : queue_(queue) {}

Analytics::~Analytics() {
    // Destroying a thread that is still joinable ends the program, so a running check is waited
    // for.
    if (worker_.joinable()) worker_.join();
}

void Analytics::SetFile(std::filesystem::path file) {
    file_ = std::move(file);
}

DependencyCheck Analytics::CheckDependenciesAsync() {
    // Callers that ask during a check share it. Once it is done, the next call starts afresh and
    // sees a file set since.
    if (check_ && !check_->Done()) return *check_;
    // A finished thread stays joinable until joined, and assigning over a joinable one would end
    // the program.
    if (worker_.joinable()) worker_.join();
    DependencyCheck check;
    check_ = check;
    // The path is captured by value, so SetFile can change file_ while the worker runs.
    auto work = [check, file = file_] { check.Complete(CheckWritable(file)); };
    if (BackgroundThreads::kAvailable)
        worker_ = std::thread(std::move(work));
    else
        queue_.Post(std::move(work));
    return check;
}

void Analytics::ContinueOnMainThread(const DependencyCheck& task,
                                     std::function<void(DependencyStatus)> continuation) {
    task.WhenDone(queue_, std::move(continuation));
}

void Analytics::LogEvent(const std::string& name) {
    // Tested before collecting_, so a bad name is logged even while collecting is off.
    if (name.empty() || CharacterCount(name) > kMaxEventNameLength || HasControlCharacter(name)) {
        Log::Write("Analytics: refused event name \"" + Log::Value(name) + "\": it must be 1 to " +
                   std::to_string(kMaxEventNameLength) + " characters without control characters");
        return;
    }
    if (!collecting_) return;
    if (file_.empty()) {
        Log::Write("Analytics: no events file set; dropped event \"" + Log::Value(name) + "\"");
        return;
    }
    const nlohmann::json event = {{"event", name}, {"time", FormatUtcNow("%Y-%m-%dT%H:%M:%SZ")}};
    // Invalid UTF-8 in a name is replaced rather than thrown on.
    std::ofstream out(file_, std::ios::app);
    // An indent of -1 keeps the object on one line, so each line break ends one event.
    out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the test, since a failed write may only show once the buffer is emptied.
    out.flush();
    if (!out)
        Log::Write("Analytics: cannot write " + file_.string() + "; dropped event \"" + Log::Value(name) +
                   "\"");
}

}  // namespace engine
